/*
 * Moves a ratio towards its target each frame, places the page by it and calls OnWaiting once per
 * slide, at the middle.
 */
#include "ui/CoverUI.h"

#include "engine/widgets/RectTransform.h"
#include "utility/QyvMath.h"

namespace brimblet {

void CoverUI::Play() {
    currentRatio = 0.0f;
    targetRatio = 1.0f;
}

void CoverUI::SetPagePositon(float ratio) {
    constexpr float kWidthsTravelled = 2.8f;
    // With a width of 1000, ratio 0 gives -1400, 0.5 gives 0 and 1 gives 1400.
    const float x = (ratio - kMiddle) * mRectTransform()->Width() * kWidthsTravelled;
    PageRoot->Object().GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
}

void CoverUI::OnFrame() {
    constexpr float kSpeed = 2.0f;
    constexpr float kStoppedBelow = 0.1f;
    constexpr float kJustPastMiddle = 0.5001f;
    if (currentRatio == targetRatio) return;

    const float seconds = Clock::TimeScale() < kStoppedBelow ? Clock::UnscaledDelta() : Clock::Delta();
    const float next = QyvMath::DeltaPlus(currentRatio, targetRatio, kSpeed * seconds);
    const bool crosses = currentRatio <= kMiddle && next > kMiddle;
    // A step from 0.48 to 0.55 is cut to 0.5001, so the page still covers the screen when
    // OnWaiting runs. It is stored before that call, so that a Play made there is not overwritten.
    currentRatio = crosses ? kJustPastMiddle : next;
    if (crosses) OnWaiting();
    SetPagePositon(currentRatio);
}

}  // namespace brimblet
