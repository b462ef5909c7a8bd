/*
 * Each frame picks a height to aim at, eases the offset and the dead zone toward their targets,
 * and hands the result to CameraFollow.
 */
#include "lan/display/NetCameraFollow.h"

#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "hero/camera/CameraFollow.h"
#include "lan/GameNetManager.h"
#include "lan/NetSync.h"
#include "utility/QyvMath.h"

namespace brimblet {
namespace {

/// A late joiner's camera may have the whole tower to cross.
constexpr float kMaxSpeedIndex = 1115.0f;
// Units a second.
constexpr float kOffsetEasing = 6.0f;
constexpr float kDeadZoneEasing = 1.5f;

}  // namespace

void NetCameraFollow::OnFrame() {
    if (!Hero::Ins) return;
    ChooseTarget();
    offset = QyvMath::DeltaPlus(offset, offsetTarget, kOffsetEasing * Clock::Delta());
    maxDistance = QyvMath::DeltaPlus(maxDistance, maxDiatanceTarget, kDeadZoneEasing * Clock::Delta());
    CameraFollow::Pursue(mTransform(), targetPosition.y, maxDistance, kMaxSpeedIndex);
}

void NetCameraFollow::ChooseTarget() {
    // Restarted on each frame that the hero lives, so the two seconds count from its death.
    if (!Hero::Ins->IsDeath()) deathCountdown.FlushLastTime();
    if (!deathCountdown.IsCountdownOver()) {
        targetPosition = BigBridge::Value::HeroPosition() + offset;
        return;
    }
    GameNetManager::Ins->SortNetSyncArray();
    // Each living player overwrites the one before, so the last in sorted order wins; with nobody
    // alive the target stays where it was.
    for (const auto& player : GameNetManager::Ins->netSyncList) {
        if (!player->isDeath()) targetPosition = player->heroPosition() + offset;
    }
}

}  // namespace brimblet
