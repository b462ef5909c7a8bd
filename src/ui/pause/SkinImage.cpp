/*
 * Switches a cell's material, padlock and eye between the two looks. SetUsing hides its flag
 * whatever the argument, and OnFrame fills in the flag's text only while the flag is active.
 */
#include "ui/pause/SkinImage.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/LocalText.h"

namespace brimblet {

SkinImage& SkinImage::SetUnlockState(bool value) {
    mImage()->SetMaterial(value ? nullptr : lockMaterial);
    padlock->SetActive(!value);
    if (eye) eye->SetActive(value);
    return *this;
}

SkinImage& SkinImage::SetUsing(bool /*value*/) {
    usingFlag->SetActive(false);
    return *this;
}

void SkinImage::OnFrame() {
    if (!usingFlag->ActiveSelf()) return;
    if (!usingFlagText) usingFlagText = usingFlag->GetInChildren<Text>();
    usingFlagText->SetText(LocalText::Ins().OnUsing);
}

}  // namespace brimblet
