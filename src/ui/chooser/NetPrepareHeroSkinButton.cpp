/*
 * Reads the stored skin every frame, so a choice made in the chooser appears without a
 * notification.
 */
#include "ui/chooser/NetPrepareHeroSkinButton.h"

#include "engine/widgets/Image.h"
#include "progress/HeroSkinSpriteResources.h"
#include "ui/chooser/SkinSetUI.h"

namespace brimblet {

void NetPrepareHeroSkinButton::Click() {
    SkinSetUI::Ins->Open();
}

void NetPrepareHeroSkinButton::OnFrame() {
    childImage->SetSprite(HeroSkinSpriteResources::sourceSpriteArray.at(Archive::HeroSkin()).at(0));
    eyeImage->SetSprite(HeroSkinSpriteResources::EyeOf(Archive::HeroSkin()));
    // Skins without an eye sprite switch the image off, and the next one with eyes switches it on
    // again.
    eyeImage->Object().SetActive(eyeImage->GetSprite() != nullptr);
}

}  // namespace brimblet
