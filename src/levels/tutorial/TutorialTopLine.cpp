/*
 * Grows or shrinks a line along z and swaps its solid and open looks. `Show`, `Reset` and
 * `Restart` only set a goal and a starting scale, and `OnFrame` does the rest.
 */
#include "levels/tutorial/TutorialTopLine.h"

#include <cmath>

#include "hero/BigBridge.h"
#include "utility/QyvMath.h"

namespace brimblet {
namespace {

constexpr float kRespawnAbove = 1.0f;
constexpr float kCourseHalfWidth = 5.0f;
constexpr float kGrowSpeed = 4.0f;
constexpr float kSolidFromScale = 0.05f;

}  // namespace

void TutorialTopLine::Show(bool setCheckPoint) {
    Animate(true, 0.0f);
    if (setCheckPoint) CheckpointPosition.y = Object().Position().y + kRespawnAbove;
}

void TutorialTopLine::Reset() {
    Animate(false, 1.0f);
}

void TutorialTopLine::Restart() {
    // Noted once, because `Show` and `Reset` overwrite `isShow`.
    if (!mStartsShown) mStartsShown = isShow;
    Animate(*mStartsShown, 0.0f);
}

void TutorialTopLine::Animate(bool shown, float from) {
    isShow = shown;
    currentScale = from;
}

void TutorialTopLine::OnFrame() {
    // With the centre at -100, the line moves only while the hero's x is between -105 and -95;
    // elsewhere it waits as it is.
    if (std::abs(BigBridge::Value::HeroPosition().x - TutorialScene::kCentreX) >= kCourseHalfWidth) return;
    currentScale = QyvMath::DeltaPlus(currentScale, isShow ? 1.0f : 0.0f, kGrowSpeed * Clock::Delta());
    if (normalLine->LocalScale().z != currentScale) normalLine->SetLocalScale({1.0f, 1.0f, currentScale});
    const bool solid = currentScale >= kSolidFromScale;
    normalLine->Object().SetActive(solid);
    hiddenLine->SetActive(!solid);
}

}  // namespace brimblet
