/*
 * Flips the stored sound setting and shows its look; the label is rewritten each frame, so it
 * picks up a new language.
 */
#include "ui/settings/SoundButton.h"

#include "engine/widgets/Text.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"

namespace brimblet {

void SoundButton::InputClick() {
    Archive::SetSound(!Archive::Sound());
    ShowSkin(Archive::Sound());
}

void SoundButton::OnStart() {
    ShowSkin(Archive::Sound());
    OnFrame();
}

void SoundButton::OnFrame() {
    soundText->SetText(LocalText::Ins().Sound);
}

}  // namespace brimblet
