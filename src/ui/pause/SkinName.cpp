/*
 * Looks up the list's focused index in the hero names in every frame, so there must be a name for
 * each entry.
 */
#include "ui/pause/SkinName.h"

#include "engine/widgets/Text.h"
#include "progress/LocalText.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet {

void SkinName::OnFrame() {
    mText()->SetText(LocalText::Ins().HeroName.at(skinTabRoot->FocusIndex()));
}

}  // namespace brimblet
