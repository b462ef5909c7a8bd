#include "levels/tutorial/TutorialLevels.h"

#include <utility>

#include "hero/BigBridge.h"
#include "levels/tutorial/TutorialObjects.h"
#include "levels/tutorial/TutorialScene.h"
#include "levels/tutorial/TutorialTopLine.h"
#include "objects/checkpoint/GrowIn.h"
#include "progress/Archive.h"
#include "services/SDKLinker.h"
#include "ui/GameSceneCoverUI.h"

namespace brimblet {
namespace {

/// How far above a line the hero has passed it.
constexpr float kClearance = 0.3f;
constexpr float kFarewellSeconds = 2.0f;
constexpr float kRetrySeconds = 0.5f;
constexpr float kQuestDelay = 0.5f;

}  // namespace

void TutorialLevel1::OnFrame() {
    if (TutorialScene::Ins->CurrentLevel() != 0 || !Object().Children().empty()) return;
    TutorialScene::Ins->SetTutorialLevel(1);
    topLine->Reset();
}

bool TutorialLineWatcher::IsMyStage() const {
    return TutorialScene::Ins->CurrentLevel() == mStage;
}

void TutorialLineWatcher::OnFrame() {
    TutorialScene& course = *TutorialScene::Ins;
    if (IsMyStage() &&
        BigBridge::Value::HeroPosition().y > targetTopLine->Object().Position().y + kClearance) {
        course.SetTutorialLevel(mStage + 1);
        targetTopLine->Show(true);
        OnStagePassed();
    }
    if (std::exchange(lastTutorialLevel, course.CurrentLevel()) != mStage && IsMyStage()) OnStageBegin();
    Tend();
}

void TutorialLevel5::Tend() {
    if (IsMyStage() && targetMosnter->IsDeath() && targetTopLine->isShow) targetTopLine->Reset();
}

void TutorialLevel6::OnStageBegin() {
    sofa->Play();
}

void TutorialLevel7::Restart() {
    TutorialLineWatcher::Restart();
    // A hero who still holds the shield of the last visit cannot buy another.
    lastIsHaveDoubleLife = false;
}

void TutorialLevel7::OnStageBegin() {
    for (const auto& box : buttonArray) box->Play();
}

void TutorialLevel7::Tend() {
    const bool shielded = BigBridge::Event::isDoubleLife;
    const bool changed = std::exchange(lastIsHaveDoubleLife, shielded) != shielded;
    // Only the first shield is free, and there are no coins to be earned under this line.
    const bool stranded = IsMyStage() && Archive::Coin() < DoubleLifeButton::CoinPrice();
    if ((changed || stranded) && targetTopLine->isShow) targetTopLine->Reset();
}

void TutorialLevel8::Restart() {
    TutorialLineWatcher::Restart();
    CancelTimedCall(&TutorialLevel8::LeaveTutorial);
}

void TutorialLevel8::OnStagePassed() {
    After(kFarewellSeconds, &TutorialLevel8::LeaveTutorial);
}

void TutorialLevel8::LeaveTutorial() {
    // The cover keeps one action, so a pause may take the place of this one. Leaving cancels the retry.
    After(kRetrySeconds, &TutorialLevel8::LeaveTutorial);
    GameSceneCoverUI& cover = *GameSceneCoverUI::Ins;
    if (!cover.IsSlidingIn()) cover.Play({*this, &TutorialLevel8::Finish});
}

void TutorialLevel8::Finish() {
    Archive::SetHasTutorial(true);
    BigBridge::Event::SetTutorialMode(false);
    After(kQuestDelay, &TutorialLevel8::QuestDelayOpen);
    SDKLinker::AnalyticsLinker::TutorialComplate();
}

void TutorialLevel8::QuestDelayOpen() {
    GameSceneCoverUI::Ins->QuestDelayOpen();
}

}  // namespace brimblet
