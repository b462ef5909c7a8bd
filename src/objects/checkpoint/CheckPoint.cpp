/*
 * Opens a level's checkpoint, on a direct call or on the signal for its level. Outside a network
 * game the opening is also saved and announced with the revival point. The shared gate then plays,
 * and the stores follow after a delay.
 */
#include "objects/checkpoint/CheckPoint.h"

#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "lan/NetGameProcess.h"
#include "objects/checkpoint/GrowIn.h"
#include "objects/checkpoint/Sofa.h"
#include "progress/Archive.h"
#include "utility/QyvMath.h"
#include "utility/SceneNames.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

int SofaCoins(int level) {
    constexpr float kAtBottom = 12.0f;
    constexpr float kHighUp = 8.0f;
    constexpr float kHighUpLevel = 100.0f;
    // Level 50 gives 10 coins, and from level 100 on it stays 8. The cast drops fractions, so
    // level 1 gives 11.
    return static_cast<int>(
        QyvMath::Lerp(kAtBottom, kHighUp, Clamp01(static_cast<float>(level) / kHighUpLevel)));
}

}  // namespace

void CheckPoint::OnStart() {
    levelCheckAction.Connect(*this, &CheckPoint::SetCheckPointWithLevel);
    mySofa->Init(SofaCoins(mLevel));
    if (World::SceneName() != scenes::Race) return;
    doubleLifeStoreShowUp[kVideoStore]->Object().SetActive(false);
    Transform& coinStore = doubleLifeStoreShowUp[kCoinStore]->mTransform();
    coinStore.SetPosition(VectorTool::SetX(coinStore.Position(), 0.0f));
}

void CheckPoint::SetCheckPointWithLevel(int level) {
    // The signal reaches every started checkpoint, so each must compare levels.
    if (level == mLevel) SetCheckPointToThis();
}

void CheckPoint::SetCheckPointToThis() {
    constexpr float kStoreDelay = 0.5f;
    if (!NetGameProcess::singleton) {
        Archive::SetCheckPointLevel(mLevel);
        BigBridge::Event::OnHeroGetNewCheckPoint(mLevel, RevivalPoint());
    }
    CheckPointGate::SetCheckPointToThis();
    // Later than the sofa, which the gate starts after 0.2 s.
    After(kStoreDelay, &CheckPoint::DoubleLifeStoreShowUp);
}

void CheckPoint::DoubleLifeStoreShowUp() {
    // In a race this store was switched off at the start.
    if (World::SceneName() != scenes::Race) doubleLifeStoreShowUp[kVideoStore]->Play();
    doubleLifeStoreShowUp[kCoinStore]->Play();
}

}  // namespace brimblet
