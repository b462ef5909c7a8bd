/*
 * Stores the chosen index in the archive at once and schedules the close 0.2 seconds later.
 */
#include "ui/chooser/NetSkinTabRoot.h"

#include "progress/Archive.h"
#include "ui/chooser/SkinSetUI.h"

namespace brimblet {
namespace {

constexpr float kCloseDelay = 0.2f;

}  // namespace

void NetSkinTabRoot::LinkIns() {
    // The list of scenes is of this class too and must not take the handle from the list of skins.
    if (!isScene) Ins = this;
}

void NetSkinTabRoot::BackOnUseSkinOrScene() {
    if (SkinSetUI::Ins->root->ActiveSelf()) SkinTabRoot::BackOnUseSkinOrScene();
}

void NetSkinTabRoot::UseSkin(int index) {
    Archive::SetHeroSkin(index);
    After(kCloseDelay, &NetSkinTabRoot::BackOnUseSkinOrScene);
}

void NetSkinTabRoot::UseScene(int index) {
    Archive::SetArtStyle(index);
    After(kCloseDelay, &NetSkinTabRoot::BackOnUseSkinOrScene);
}

}  // namespace brimblet
