/*
 * Holds the start buttons back until login is settled, then plays the cover and loads the chosen
 * scene behind it. Login and OnLoginFailed form a loop through a timer, which ends with the first
 * success. Leave stores the scene before it starts the cover, because OnFrame loads whatever is
 * stored once the ratio reaches its threshold.
 */
#include "ui/menu/MenuSceneCover.h"

#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "progress/LocalText.h"
#include "services/SdkManager.h"
#include "services/agents/FDalmoAgent.h"
#include "utility/SceneNames.h"

namespace brimblet {

void MenuSceneCover::Login() {
    FDalmoAgent* agent = SdkManager::Instance().Publisher();
    // A channel without the publisher has no login to wait for.
    if (agent == nullptr || agent->IsLoggedIn()) {
        can_click = true;
        return;
    }
    agent->CheckUpdate();
    agent->LoginAndAuth({*this, &MenuSceneCover::OnLoggedIn}, {*this, &MenuSceneCover::OnLoginFailed});
}

void MenuSceneCover::StartGameScene() {
    Leave(scenes::Game);
}

void MenuSceneCover::StartNetScene() {
    Leave(scenes::Lobby);
}

void MenuSceneCover::OnStart() {
    CoverUI::OnStart();
    singlePlayerText->SetText(LocalText::Ins().SingleGame);
    lanGameText->SetText(LocalText::Ins().LANGame);
    Login();
}

void MenuSceneCover::OnFrame() {
    constexpr float kCovering = 0.499f;
    // A threshold, since a ratio that moves in steps may never equal one exact value.
    if (currentRatio >= kCovering) {
        currentRatio = kMiddle;
        World::LoadScene(targetScene);
    }
    CoverUI::OnFrame();
}

void MenuSceneCover::OnLoggedIn() {
    SdkManager::Instance().Publisher()->TestLogStuff();
    can_click = true;
}

void MenuSceneCover::OnLoginFailed() {
    constexpr float kRetryDelay = 1.0f;
    After(kRetryDelay, &MenuSceneCover::Login);
}

void MenuSceneCover::Leave(std::string_view scene) {
    // The first accepted press wins: a second one cannot change the scene while the cover is
    // playing.
    if (!can_click || !targetScene.empty()) return;
    // Only a view is kept, so the characters of the name must outlive the load.
    targetScene = scene;
    Play();
}

}  // namespace brimblet
