/*
 * Turns the gun a little each frame and, whenever the countdown has run out, spawns a bullet and
 * starts it through `Init` directly, without `Leaping`.
 */
#include "objects/shooters/AutoGun.h"

#include <algorithm>

#include "hero/BigBridge.h"
#include "objects/projectiles/Bullet.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

constexpr float kIdleUntil = 0.1f;
constexpr float kDegreesPerSecond = 60.0f;
constexpr float kShotSpeed = 9.0f;

}  // namespace

void AutoGun::OnFrame() {
    if (BigBridge::Value::RoundTime() <= kIdleUntil) return;
    TurnTowardHero();
    if (!mCountdown.IfCountdownOverThenFlush()) return;
    Spawn(bulletPrefab, {.position = muzzle->Position()}).Get<Bullet>()->Init(Facing() * kShotSpeed);
}

Vec2 AutoGun::Facing() const {
    // A z angle of 90 degrees gives (-1, 0): z grows counterclockwise while the helper turns
    // clockwise, hence the minus.
    return VectorTool::VectorClockwiseRotate({0.0f, 1.0f}, -Radians(mTransform().Angles().z));
}

void AutoGun::TurnTowardHero() const {
    const Vec2 target(BigBridge::Value::HeroPosition() - Object().Position());
    const Vec2 current = Facing();
    // In a frame of 0.02 seconds the cap is 1.2 degrees. With only 0.5 left to go, the minimum is
    // 0.5, so the gun does not swing past its target.
    const float turn =
        std::min(VectorTool::AngleBetweenVectors(current, target), kDegreesPerSecond * Clock::Delta());
    const float delta = VectorTool::IsClockwise(current, target) ? -turn : turn;
    mTransform().SetAngles(VectorTool::OffsetZ(mTransform().Angles(), delta));
}

}  // namespace brimblet
