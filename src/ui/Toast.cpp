/*
 * Runs a ratio from 0 to 1 on unscaled time, derives the fade from it and hides the toast at the
 * end.
 */
#include "ui/Toast.h"

#include "engine/widgets/Text.h"

namespace brimblet {

void Toast::Show(std::string_view content) {
    toastText->SetText(content);
    toastRoot->SetActive(true);
    ratio.SetTargetRatio(1.0f).SetCurrentRatio(0.0f);
}

void Toast::OnFrame() {
    constexpr float kFadeSlope = 10.0f;
    constexpr float kFullAlpha = 0.6f;
    const float shown = ratio.Value(Clock::UnscaledDelta());
    if (ratio.IsGetTarget() && toastRoot->ActiveSelf()) {
        toastRoot->SetActive(false);
        return;
    }
    // Alpha climbs to 0.6 by ratio 0.06, holds, and falls again from 0.94.
    graphicArray.front()->SetAlpha(std::min(std::min(shown, 1.0f - shown) * kFadeSlope, kFullAlpha));
}

}  // namespace brimblet
