/*
 * Opens and closes the chooser, keeping its entry on the back key's stack in step.
 */
#include "ui/chooser/SkinSetUI.h"

#include "hero/BigBridge.h"
#include "progress/Archive.h"
#include "ui/UIStack.h"
#include "ui/pause/PauseTabRoot.h"

namespace brimblet {

void SkinSetUI::Open() {
    // PopClose, not Close: the back key has already removed this entry, so Close would take off
    // another panel's.
    UIStack::Ins->Push({*this, &SkinSetUI::PopClose});
    BigBridge::Audio::ButtonClick();
    ShowPage();
}

void SkinSetUI::OpenWithSceneTab() {
    Open();
    pauseTabRoot->SetRunningTab(PauseTabRoot::kSceneTab);
}

void SkinSetUI::Close() {
    UIStack::Ins->PurePop();
    BigBridge::Audio::ButtonClick();
    HidePage();
}

void SkinSetUI::ChangeFace(int index) {
    Archive::SetHeroSkin(index);
}

void SkinSetUI::OnWake() {
    Ins = this;
    SkinPanel::OnWake();
}

}  // namespace brimblet
