/*
 * Moves a cell between the row and the stage and eases its scale by unscaled time. AtFocus raises
 * the target to 1 and OnFrame clears it after use, so a cell whose focus is not renewed goes
 * straight back to its place in the row and shrinks there.
 */
#include "ui/pause/ScrollUnit.h"

#include "utility/QyvMath.h"

namespace brimblet {

ScrollUnit& ScrollUnit::AtFocus() {
    targetRatio = 1.0f;
    MoveTo(*stage, Vec3(0.0f));
    return *this;
}

void ScrollUnit::OnFrame() {
    constexpr float kZoomSpeed = 7.0f;
    constexpr float kEase = 0.8f;
    if (currentRatio != targetRatio) {
        currentRatio = QyvMath::DeltaPlus(currentRatio, targetRatio, kZoomSpeed * Clock::UnscaledDelta());
        // For a target scale of 3, a ratio of 0.5 is eased to about 0.57, which gives a scale of
        // about 2.15.
        mTransform().SetLocalScale(Vec3(QyvMath::Lerp(1.0f, scaleOnTarget, std::pow(currentRatio, kEase))));
    }
    if (targetRatio == 0.0f) MoveTo(*pool, poolLocalPosition);
    targetRatio = 0.0f;
}

void ScrollUnit::MoveTo(SceneObject& parent, Vec3 position) {
    if (Object().Parent() == &parent) return;
    Object().SetParent(&parent, Keep::LocalPlacement);
    mTransform().SetLocalPosition(position);
}

}  // namespace brimblet
