/*
 * Looks up the stored art style every frame. Each style needs an entry in sceneImage, since at()
 * throws beyond its end.
 */
#include "ui/chooser/NetSceneShownButton.h"

#include "engine/widgets/Image.h"
#include "progress/Archive.h"
#include "ui/chooser/SkinSetUI.h"

namespace brimblet {

void NetSceneShownButton::Click() {
    SkinSetUI::Ins->OpenWithSceneTab();
}

void NetSceneShownButton::OnFrame() {
    childSpriteRenderer->SetSprite(sceneImage.at(Archive::ArtStyle()));
}

}  // namespace brimblet
