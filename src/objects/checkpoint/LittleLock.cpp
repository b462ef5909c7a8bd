/*
 * Slides a padlock's shackle from its shut to its open height along an eased curve, while
 * animRatio runs toward 1.
 */
#include "objects/checkpoint/LittleLock.h"

#include <utility>

#include "utility/BezierTool.h"
#include "utility/QyvMath.h"

namespace brimblet {

LittleLock& LittleLock::Play(Callback<> onEnd) {
    animRatio.SetTargetRatio(1.0f).SetOnGetTarget(std::move(onEnd));
    return *this;
}

void LittleLock::OnFrame() {
    // At the target the shackle stays where the last pose put it.
    if (!animRatio.IsGetTarget()) Pose(animRatio.Value(Clock::Delta()));
}

void LittleLock::Pose(float ratio) const {
    lockTop->SetLocalPosition({0.0f, QyvMath::Lerp(kShut, kOpen, BezierTool::easeOutBackEx(ratio)), 0.0f});
}

}  // namespace brimblet
