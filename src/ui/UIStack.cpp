/*
 * Decides what a press of the back key does. Pop only chooses an action and OnFrame runs it.
 * Panels come first; with none open, the lobby leaves at once, while the menu, game and race want
 * a second press soon after the first, which AskAgain times.
 */
#include "ui/UIStack.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "lan/GameNetManager.h"
#include "progress/LocalText.h"
#include "services/GameExit.h"
#include "services/SdkManager.h"
#include "ui/Toast.h"
#include "utility/SceneNames.h"

namespace brimblet {

namespace {

/// Two seconds, and half a frame so that rounding never decides.
constexpr double kSecondPressWithin = 2.0 + Clock::kFrame / 2;

double Now() {
    // Counted in frames, so the time scale does not affect it.
    return static_cast<double>(Clock::Frame()) * Clock::kFrame;
}

void QuitGame() {
    Log::Info("user quit");
    Device::Quit();
}

void LeaveGame() {
    Log::Info("exit to menu");
    GameExit::LeaveGameScene();
    World::LoadScene(scenes::Menu);
}

void LeaveRace() {
    Log::Info("exit to localnetgamePrepare");
    GameExit::LeaveGameScene();
    GameNetManager::Ins->ClickExitOnGaming();
}

void LeaveLobby() {
    Log::Info("exit to menu");
    World::LoadScene(scenes::Menu);
}

}  // namespace

void UIStack::PurePop() {
    if (!stack.empty()) stack.pop_back();
}

Callback<> UIStack::Pop() {
    if (!stack.empty()) {
        // The entry is off the stack before its action runs. A pushed action must therefore not
        // call PurePop, or it would drop the entry of the panel beneath.
        Callback<> top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    const std::string& scene = World::SceneName();
    // The timer starts at -10, so a press at time 0 is 10 seconds late and counts as a first one.
    const bool secondPress = Now() - timer <= kSecondPressWithin;
    if (scene == scenes::Lobby) return Callback<>(LeaveLobby);
    if (scene == scenes::Menu) {
        if (secondPress) return Callback<>(QuitGame);
        return {*this, [this] {
                    // The toast is the fallback for when no dialog is shown, and only then does
                    // the timer start.
                    if (!SdkManager::Instance().showExitConfirmDialog())
                        AskAgain(LocalText::Ins().ClickAgainExit);
                }};
    }
    // In other scenes the key gets an empty action.
    if (scene != scenes::Game && scene != scenes::Race) return {};
    if (secondPress) return Callback<>(scene == scenes::Game ? LeaveGame : LeaveRace);
    return {*this, [this] { AskAgain(LocalText::Ins().ClickAgainToMenu); }};
}

void UIStack::OnWake() {
    if (!Ins) {
        Ins = this;
        Object().KeepAcrossLoads();
        return;
    }
    // Actions and a first press from the previous scene must not carry over into the new one.
    Ins->stack.clear();
    Ins->timer = kLongAgo;
    SetEnabled(false);
    Object().Destroy();
}

void UIStack::OnFrame() {
    if (Input::KeyWentDown(Key::Escape) || Input::KeyWentDown(Key::Z)) Pop()();
}

void UIStack::AskAgain(const std::string& request) {
    Toast::Ins->Show(request);
    timer = Now();
}

}  // namespace brimblet
