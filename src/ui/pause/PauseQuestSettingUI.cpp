/*
 * Opens and closes the pause panel by handing Pause and Resume to the cover as callbacks. The
 * page, the time scale, the coin counter, the camera and `isOpen` therefore change when the cover
 * calls back, not at the click.
 */
#include "ui/pause/PauseQuestSettingUI.h"

#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "hero/camera/CameraFollow.h"
#include "ui/GameSceneCoverUI.h"
#include "ui/UIStack.h"

namespace brimblet {

void PauseQuestSettingUI::Open() {
    UIStack::Ins->Push({*this, &PauseQuestSettingUI::PopClose});
    BigBridge::Audio::ButtonClick();
    GameSceneCoverUI::Ins->Play({*this, &PauseQuestSettingUI::Pause});
}

void PauseQuestSettingUI::Close() {
    // PopClose leaves the stack alone, since the back key takes the entry off before running it. A
    // close by button has to do that itself.
    UIStack::Ins->PurePop();
    BigBridge::Audio::ButtonClick();
    PopClose();
}

void PauseQuestSettingUI::PopClose() {
    GameSceneCoverUI::Ins->Play({*this, &PauseQuestSettingUI::Resume});
}

void PauseQuestSettingUI::ChangeFace(int index) {
    Hero::Ins->ChangeSkin(index);
}

void PauseQuestSettingUI::OnWake() {
    Ins = this;
    SkinPanel::OnWake();
}

void PauseQuestSettingUI::Pause() {
    ShowPage();
    SetPaused(true);
}

void PauseQuestSettingUI::Resume() {
    HidePage();
    SetPaused(false);
}

void PauseQuestSettingUI::SetPaused(bool paused) {
    // At scale 0 only unscaled time goes on, which is why the cells of the lists move by the
    // unscaled delta.
    Clock::SetTimeScale(paused ? 0.0f : 1.0f);
    normalCoinShow->SetActive(!paused);
    CameraFollow::Ins->SetEnable(!paused);
    isOpen = paused;
}

}  // namespace brimblet
