/*
 * Starts the scene with the page already covering it, then either schedules the quest panel or
 * turns on tutorial mode. Later slides carry an action, which the base class triggers through
 * OnWaiting.
 */
#include "ui/GameSceneCoverUI.h"

#include "engine/widgets/RectTransform.h"
#include "hero/BigBridge.h"
#include "progress/Archive.h"
#include "ui/quests/QuestUI.h"

namespace brimblet {

GameSceneCoverUI& GameSceneCoverUI::Play(Callback<> act) {
    Play();
    _act = std::move(act);
    return *this;
}

void GameSceneCoverUI::QuestDelayOpen() {
    if (QuestUI::Ins) QuestUI::Ins->OpenHide(true);
}

void GameSceneCoverUI::OnStart() {
    constexpr float kQuestDelay = 0.5f;
    Play();
    // This has to follow Play, which sets the ratio to 0. Only the second half of the slide is
    // then seen.
    currentRatio = kMiddle;
    SetPagePositon(currentRatio);
    if (Archive::HasTutorial()) {
        After(kQuestDelay, &GameSceneCoverUI::QuestDelayOpen);
    } else {
        BigBridge::Event::SetTutorialMode(true);
    }
}

void GameSceneCoverUI::OnFrame() {
    CoverUI::OnFrame();
    SceneObject& page = PageRoot->Object();
    // The page is switched off at ratio 1 and on again after Play has reset the ratio.
    if (const bool sliding = currentRatio < 1.0f; sliding != page.ActiveSelf()) page.SetActive(sliding);
}

void GameSceneCoverUI::OnWaiting() {
    // A copy, because the action may start the next slide.
    const Callback<> act = _act;
    act();
}

}  // namespace brimblet
