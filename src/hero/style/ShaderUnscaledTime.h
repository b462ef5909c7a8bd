#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Keeps shader animations running while the game is stopped.
class ShaderUnscaledTime : public QyvBehaviour {
public:
    std::vector<MaterialPtr> materialArray;

private:
    void OnFrame() override {
        static const Property kUnscaledTime("_UnscaledTime");
        for (const MaterialPtr& material : materialArray)
            material->SetFloat(kUnscaledTime, Clock::UnscaledNow());
    }
};

}  // namespace brimblet
