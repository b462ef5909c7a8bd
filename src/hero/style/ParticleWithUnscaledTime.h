#pragma once

#include "engine/render/ParticleSystem.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Keeps its object's particles, and its children's, moving while the game is stopped.
class ParticleWithUnscaledTime : public QyvBehaviour {
private:
    static constexpr float kStoppedBelow = 0.01f;

    void OnFrame() override {
        if (Clock::TimeScale() < kStoppedBelow) mParticleSystem()->Simulate(Clock::UnscaledDelta());
    }
};

}  // namespace brimblet
