/*
 * Ties the tutorial's monster and checkpoint to the nails they control: a death or an opening
 * tells the nails to go in, and they slide there over their own frames. A delivered purchase opens
 * the parent checkpoint, which moves the revival point.
 */
#include "levels/tutorial/TutorialObjects.h"

#include "hero/BigBridge.h"
#include "levels/tutorial/TutorialNail.h"
#include "levels/tutorial/TutorialTopLine.h"
#include "objects/checkpoint/Sofa.h"
#include "utility/Layers.h"
#include "utility/ObjectShrink.h"

namespace brimblet {
namespace {

void Retract(const std::vector<Handle<TutorialNail>>& nails) {
    for (const auto& nail : nails) nail->SetShow(false);
}

}  // namespace

void Monster_Tutorial::CheckEdge() {
    // Without rigid footing under the probe, nothing happens here.
    if (const auto footing = Probe(MaskOf(layers::Rigid))) TurnAtEdge(*footing);
}

void Monster_Tutorial::ChildDeath() {
    Retract(nailArray);
}

void TutorialCheckPoint::OnStart() {
    constexpr int kSofaCoins = 20;
    mySofa->Init(kSofaCoins);
}

void TutorialCheckPoint::SetCheckPointToThis() {
    TutorialTopLine::CheckpointPosition = RevivalPoint();
    CheckPointGate::SetCheckPointToThis();
    Retract(nailArray);
}

void TutorialCheckPointTrigger::TriggerByHero() {
    BigBridge::Audio::ButtonClick();
    mDip.Begin();
    Sell();
}

void TutorialCheckPointTrigger::Deliver(int coins) {
    parentCheckpoint->SetCheckPointToThis();
    // Even a free opening raises the day's count, which also picks the price in the climb.
    CountPurchase(coins);
}

void TutorialCheckPointTrigger::RefuseCoins() {
    CoinUnuseShrink->Play();
}

}  // namespace brimblet
