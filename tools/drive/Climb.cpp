/*
 * Moves the hero up the tower by placing it instead of playing, and prepares the scene for
 * measuring. ClimbLevel works from the origin of the current level and checks the outcome after
 * two frames; FillPools renews the hero's protection while it waits.
 */
#include "drive/Climb.h"

#include <stdexcept>

#include "drive/Controls.h"
#include "hero/BigBridge.h"
#include "hero/level/LevelRoot.h"
#include "objects/coins/CoinRagePool.h"
#include "objects/projectiles/BulletPool.h"

namespace brimblet::drive {

Vec2 LevelOrigin() {
    return LevelRoot::rootTransform.at(BigBridge::Value::HeroLevel())->Position();
}

void ClimbLevel() {
    constexpr float kAboveLine = 1.5f;
    // Worked out before the move, because the frames that follow change the hero's level.
    const int next = BigBridge::Value::HeroLevel() + 1;
    Place(LevelOrigin() + Vec2{0.0f, BigBridge::SINGLE_LEVEL_HEIGHT + kAboveLine});
    Step(2);
    if (BigBridge::Value::HeroLevel() != next) {
        throw std::runtime_error("the hero did not reach level " + std::to_string(next));
    }
}

void ProtectHero() {
    // The flag and its countdown go together: the flag switches protection on, and the flush
    // restarts its time.
    BigBridge::Event::isDoubleLifeSwitchBadass = true;
    BigBridge::Event::DoubleLifeSwitchBadassCountdown.FlushLastTime();
}

void FillPools() {
    constexpr Vec3 kFarAway{500.0f, 0.0f, 0.0f};
    constexpr int kLongestLifeFrames = 12 * 60;
    CoinRagePool::Ins->Burst(kFarAway, CoinRagePool::Ins->mPoolSize, false);
    // As many requests of each type as the pool's size, so that both types are used to the full.
    for (int unit = 0; unit < BulletPool::Ins->mPoolSize; ++unit) {
        for (const int type : {BulletPool::kSaw, BulletPool::kBomb})
            BulletPool::Ins->Launch(type, kFarAway, {});
    }
    for (int frame = 0; frame < kLongestLifeFrames; ++frame) {
        // The 720 frames outlast one spell of protection, so it is renewed before each.
        ProtectHero();
        Step(1);
    }
}

}  // namespace brimblet::drive
