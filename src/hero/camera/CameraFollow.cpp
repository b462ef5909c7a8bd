/*
 * Moves the rig's height towards the hero's each frame, or in tutorial mode sets it straight to
 * the hero's position at the course's own x. Pursue keeps no state and works on the rig it is
 * given.
 */
#include "hero/camera/CameraFollow.h"

#include "hero/BigBridge.h"
#include "levels/tutorial/TutorialScene.h"

namespace brimblet {
namespace {

constexpr float kMaxSpeedIndex = 15.0f;
constexpr float kUnitsPerSpeedIndex = 10.0f;

}  // namespace

CameraFollow& CameraFollow::SetTutorialMode(bool value) {
    mTutorialMode = value;
    if (!value) JumpToHero(0.0f);
    return *this;
}

void CameraFollow::Pursue(Transform& rig, float targetY, float deadZone, float maxSpeedIndex) {
    const Vec3 position = rig.Position();
    const float delta = targetY - position.y;
    // Only the distance past the dead zone sets the speed: 31 units away with a dead zone of 1
    // leaves 30, a factor of 3 and 120 units a second.
    const float beyond = std::abs(delta) - deadZone;
    if (beyond <= 0.0f) return;
    const float step =
        MAX_SPEED * std::clamp(beyond / kUnitsPerSpeedIndex, 1.0f, maxSpeedIndex) * Clock::Delta();
    if (beyond > step) {
        rig.SetPosition({0.0f, position.y + std::copysign(step, delta), position.z});
    } else {
        // The last step ends on the edge of the dead zone, not on the target, and no lower than 0.
        rig.SetPosition({0.0f, std::max(targetY - std::copysign(deadZone, delta), 0.0f), 0.0f});
    }
}

void CameraFollow::OnFrame() {
    if (mTutorialMode) {
        JumpToHero(TutorialScene::kCentreX);
    } else {
        Pursue(Object().GetTransform(), BigBridge::Value::HeroPosition().y, maxDistance, kMaxSpeedIndex);
    }
}

void CameraFollow::JumpToHero(float x) {
    const Vec3 hero = BigBridge::Value::HeroPosition();
    Object().GetTransform().SetPosition({x, hero.y, hero.z});
}

}  // namespace brimblet
