#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "utility/Engine.h"

namespace brimblet {

/// Lends the frame loop to code that has no object of its own.
class UpdateEngine : public Behaviour {
public:
    /// Called once a frame while a scene holds an `UpdateEngine`.
    static inline Callback<> QyvUpdate;

private:
    void OnFrame() override { QyvUpdate(); }
};

}  // namespace brimblet
