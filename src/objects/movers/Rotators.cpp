/*
 * Sets angles straight from the round clock instead of adding up steps, so they depend on no
 * earlier frame.
 */
#include "objects/movers/Rotators.h"

#include "hero/BigBridge.h"
#include "objects/blocks/ConveyorBelts.h"
#include "utility/VectorTool.h"

namespace brimblet {

void RotateComponent::OnFrame() {
    mTransform().SetLocalAngles({0.0f, 0.0f, BigBridge::Value::RoundTime() * AngleSpeed});
    if (!target) return;
    // Clears the world rotation that the arm has just passed on.
    target->SetAngles({});

    const float dt = Clock::Delta();
    if (!outputConveyorBelts || dt == 0.0f) return;
    const Vec2 arm(target->Position() - mTransform().Position());
    // Negated because the helper turns clockwise. An arm of (2, 0) at 90 degrees a second gives
    // roughly (0, 3.14).
    const Vec2 nextArm = VectorTool::VectorClockwiseRotate(arm, VectorTool::ToPi(-AngleSpeed * dt));
    outputConveyorBelts->Speed = (nextArm - arm) / dt;
}

void TargetRotate::OnFrame() {
    constexpr float kDegreesPerSecond = 600.0f;
    const float angle = BigBridge::Value::RoundTime() * kDegreesPerSecond;
    rotateTarget->SetLocalAngles(VectorTool::SetZ(rotateTarget->LocalAngles(), angle));
}

}  // namespace brimblet
