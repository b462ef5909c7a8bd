/*
 * Slides the object along x by a ratio that runs from left through in place to right.
 */
#include "ui/UIFlyIn.h"

#include "engine/platform/Screen.h"
#include "utility/QyvMath.h"

namespace brimblet {

UIFlyIn& UIFlyIn::SetVisable(bool value) {
    // Only a new entrance restarts from the left, so a caller may pass true every frame without
    // disturbing the flight.
    if (value && targetRatio != kInPlace) {
        currentRatio = kLeft;
        Place();
    }
    if (value) Object().SetActive(true);
    targetRatio = value ? kInPlace : kRight;
    return *this;
}

void UIFlyIn::OnFrame() {
    constexpr float kSpeed = 10.0f;
    currentRatio = QyvMath::DeltaPlus(currentRatio, targetRatio, kSpeed * Clock::Delta());
    Place();
    if (currentRatio == targetRatio && targetRatio != kInPlace) Object().SetActive(false);
}

void UIFlyIn::Place() {
    Vec3 position = mTransform().LocalPosition();
    // On a screen 1000 wide, ratio 0 gives -1000, 1 gives 0 and 2 gives 1000.
    position.x = Screen::Size().x * (currentRatio - kInPlace);
    mTransform().SetLocalPosition(position);
}

}  // namespace brimblet
