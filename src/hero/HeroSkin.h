#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The scene's hero templates.
class HeroSkin : public QyvBehaviour {
public:
    static inline Handle<HeroSkin> Ins;

    /// By skin number.
    std::vector<Template> Skin;

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
