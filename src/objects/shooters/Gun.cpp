/*
 * Works out the place in the cycle afresh from the round clock in each frame on screen, so a gun
 * that was off screen rejoins in step, and fires when that place jumps back to the start.
 */
#include "objects/shooters/Gun.h"

#include <cmath>
#include <utility>

#include "engine/render/ParticleSystem.h"
#include "hero/BigBridge.h"
#include "objects/projectiles/BulletPool.h"

namespace brimblet {
namespace {

/// A shot that is later than this is left out.
constexpr float kFiringWindow = 0.1f;
constexpr float kReadyPhase = 0.85f;

}  // namespace

void Gun::OnFrame() {
    if (!BigBridge::Tool::CheckIsInScreen(Object().Position())) return;
    const float running = BigBridge::Value::RoundTime() - switchDelayTime - StartDelay;
    if (running < 0.0f) return;

    const float lastTime = std::exchange(currentTime, std::fmod(running, Interval));
    // With an interval of 1, going from 0.98 to 1.01 drops the time to 0.01, so a new cycle has
    // begun and the gun fires. The initial 0 cannot be undercut, so the first cycle begins without
    // a shot.
    if (currentTime < kFiringWindow && currentTime < lastTime) {
        Fire();
        mShotTime = Clock::Now();
        hasReady = false;
    }
    if (Phase() > kReadyPhase && !hasReady) {
        Ready();
        hasReady = true;
    }
}

void Gun::Fire() {
    const Vec3 from = muzzle->Position();
    // Normalized, so the muzzle's distance from the origin does not change the shot's speed.
    BulletPool::Ins->Launch(gunType, from, Vec2(Normalized(from - Object().Position())) * speed);
    if (muzzleSmoke) muzzleSmoke->Play();
}

}  // namespace brimblet
