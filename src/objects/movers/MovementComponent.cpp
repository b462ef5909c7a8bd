/*
 * Pulls the target toward a moving point on the track with a force that grows with the gap, and
 * reports the body's real velocity to the belt.
 */
#include "objects/movers/MovementComponent.h"

#include "engine/physics/Body.h"
#include "engine/physics/ConstantForce.h"
#include "hero/BigBridge.h"

namespace brimblet {

void MovementComponent::InitWithRandomMapData(Vec3 endPointLocalPosition) {
    constexpr float kLineDepth = 1.0f;
    LayTrack(endPointLocalPosition, kLineDepth);
    SceneObject& moved = target->Object();
    targetForce = moved.Get<ConstantForce>();
    if (!targetForce) targetForce = moved.Add<ConstantForce>();
    targetRigidbody = moved.Get<Body>();
}

void MovementComponent::OnFrame() {
    constexpr float kStiffest = 20.0f;
    if (!targetForce || !targetRigidbody) return;
    const Vec2 gap(PointAt(BigBridge::Value::RoundTime() - startDelayTime, speed) - target->LocalPosition());
    // The gap is scaled by its own length up to the cap: a gap of 2 gives a force of 4, one of 30
    // gives 600.
    targetForce->force = gap * std::min(Magnitude(gap), kStiffest);
    ReportSpeed(targetRigidbody->Velocity());
}

}  // namespace brimblet
