/*
 * Flips the stored music setting, shows its look and tells BGM if there is one; the label is
 * rewritten each frame, so it follows a language change without a connection.
 */
#include "ui/settings/MusicButton.h"

#include "engine/widgets/Text.h"
#include "hero/BGM.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"

namespace brimblet {

void MusicButton::InputClick() {
    Archive::SetMusic(!Archive::Music());
    ShowSkin(Archive::Music());
    if (BGM::Ins) BGM::Ins->OnMusicChange(Archive::Music());
}

void MusicButton::OnStart() {
    ShowSkin(Archive::Music());
    OnFrame();
}

void MusicButton::OnFrame() {
    musicText->SetText(LocalText::Ins().Music);
}

}  // namespace brimblet
