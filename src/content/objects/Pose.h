#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "hero/BigBridge.h"

namespace brimblet::content {

/// Brings an object's look to life: calls `pose` in each frame in which the object may be on the screen.
/// `pose` only moves pictures, and may refer to anything of the object's own family.
class Pose final : public Behaviour {
public:
    explicit Pose(std::function<void()> pose) : mPose(std::move(pose)) {}

private:
    void OnFrame() override {
        if (BigBridge::Tool::CheckIsInScreen(Object().Position())) mPose();
    }

    std::function<void()> mPose;
};

}  // namespace brimblet::content
