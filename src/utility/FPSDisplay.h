#pragma once

#include "engine/scene/Behaviour.h"
#include "utility/Engine.h"

namespace engine {
class Text;
}

namespace brimblet {

/// Shows the smoothed frame rate.
class FPSDisplay : public Behaviour {
public:
    Handle<Text> text;

    /// Blends in one frame's length, in seconds, and shows the rate.
    void AddFrame(float frameTime);

private:
    void OnFrame() override { AddFrame(Clock::UnscaledDelta()); }

    float deltaTime = 0.0f;
};

}  // namespace brimblet
