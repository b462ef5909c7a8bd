/*
 * Switches between two pages, whose index also picks the button image and the text that belong to
 * them. A click adds the sound and clears the scene tab's dot, even if that page is showing
 * already.
 */
#include "ui/pause/PauseTabRoot.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "progress/LocalText.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet {

void PauseTabRoot::SetRunningTab(int index) {
    if (tabRoot.at(index)->ActiveSelf()) return;
    // With two tabs, 0 gives 1 and 1 gives 0. The `at` above has already thrown for an index
    // outside the array.
    const int other = 1 - index;
    tabRoot[other]->SetActive(false);
    tabButtonImage[other]->SetColor(tabButtonColor[0]);
    tabButtonImage[index]->SetColor(tabButtonColor[1]);
    SkinTabRoot& list = *tabRoot[index]->SetActive(true).Get<SkinTabRoot>();
    list.SetFocus(list.IndexInUse());
}

void PauseTabRoot::ClickSetRunningTab(int index) {
    BigBridge::Audio::ButtonClick();
    SetRunningTab(index);
    if (index == kSceneTab) sceneRedPoint->SetActive(false);
}

void PauseTabRoot::OnFrame() {
    // Set in every frame, so a changed text needs no notice.
    tabText[kHeroTab]->SetText(LocalText::Ins().HeroSkinTabTitle);
    tabText[kSceneTab]->SetText(LocalText::Ins().SceneTabTitle);
}

}  // namespace brimblet
