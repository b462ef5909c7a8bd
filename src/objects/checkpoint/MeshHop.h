#pragma once

#include <cmath>

#include "engine/scene/Transform.h"
#include "utility/Countdown.h"

namespace brimblet {

/// The jolt of a box's mesh when the hero bumps it: out by `height` and back within a tenth of a second.
class MeshHop {
public:
    MeshHop(float restY, float height) : mRestY(restY), mHeight(height) {}

    void Begin() { meshJumpCountdown.FlushLastTime(); }
    bool IsRunning() const { return !meshJumpCountdown.IsCountdownOver(); }

    /// Every frame.
    void Pose(Transform& mesh) const {
        const float out = IsRunning() ? std::sin(kPi * meshJumpCountdown.TimeLeftRatio()) : 0.0f;
        const Vec3 position{0.0f, mRestY + mHeight * out, 0.0f};
        if (position != mesh.LocalPosition()) mesh.SetLocalPosition(position);
    }

private:
    static constexpr float kSeconds = 0.1f;

    float mRestY;
    float mHeight;
    Countdown meshJumpCountdown{kSeconds};
};

}  // namespace brimblet
