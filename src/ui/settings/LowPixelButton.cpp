/*
 * Stores the next low-pixel level on a click, applies it to the camera and rewrites the label,
 * which also follows language changes.
 */
#include "ui/settings/LowPixelButton.h"

#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "hero/camera/CameraRenderImage.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"

namespace brimblet {

void LowPixelButton::InputClick() {
    BigBridge::Audio::ButtonClick();
    // With five levels, 4 goes back to 0; the label adds 1 and so shows 1 to 5.
    Archive::SetLowPixelMode((Archive::LowPixelMode() + 1) % Archive::kLowPixelLevels);
    // Without a camera image the level is only stored.
    if (CameraRenderImage::Ins) CameraRenderImage::Ins->RefreshLowPixelMode();
    OnSetLanguage();
}

void LowPixelButton::OnSetLanguage() {
    text->SetText(LocalText::Format(LocalText::Ins().PixelLevel, Archive::LowPixelMode() + 1));
}

void LowPixelButton::OnStart() {
    LocalText::Ins().onSetLanguage.Connect(*this, &LowPixelButton::OnSetLanguage);
    OnSetLanguage();
}

}  // namespace brimblet
