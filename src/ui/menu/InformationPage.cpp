/*
 * Opens and closes a page whose background fades by unscaled time. The fade's target ratio doubles
 * as the open flag, so a click, the back key and the frame step all go by that one value.
 */
#include "ui/menu/InformationPage.h"

#include "engine/widgets/Image.h"
#include "hero/BigBridge.h"
#include "ui/UIStack.h"

namespace brimblet {

void InformationPage::InputClick(bool value) {
    if (value == IsOpen()) return;
    BigBridge::Audio::ButtonClick();
    if (!value) {
        PopClose();
        // The back key's entry has to go too, since this close did not come through the stack;
        // left there, it would be run for a page already closed.
        UIStack::Ins->PurePop();
        return;
    }
    gSetPageVisable(true);
    gSetBackgroundVisable(true);
    backgroundAlphaRatio.SetTargetRatio(1.0f);
    UIStack::Ins->Push({*this, &InformationPage::PopClose});
}

void InformationPage::PopClose() {
    gSetPageVisable(false);
    backgroundAlphaRatio.SetTargetRatio(0.0f);
}

void InformationPage::gSetBackgroundVisable(bool value) {
    background->Object().SetActive(value);
}

void InformationPage::gSetBackgroundAlpha(float alpha) {
    background->SetAlpha(alpha);
}

void InformationPage::OnFrame() {
    constexpr float kDarkest = 0.6f;
    const float ratio = backgroundAlphaRatio.Value(Clock::UnscaledDelta());
    // The ratio runs up to 1, so the background is at most 0.6 opaque; halfway through the fade it
    // is at 0.3.
    gSetBackgroundAlpha(ratio * kDarkest);
    // Read from the state, not set off by the closing, so that reopening has nothing to cancel.
    if (!IsOpen() && ratio == 0.0f && background->Object().ActiveSelf()) gSetBackgroundVisable(false);
}

}  // namespace brimblet
