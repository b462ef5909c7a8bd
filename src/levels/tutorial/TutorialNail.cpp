/*
 * Slides the spikes between two anchors. `SetShow` only records the wanted side, and `OnFrame`
 * then moves `currentRatio` towards it, while `Restart` puts them fully out at once.
 */
#include "levels/tutorial/TutorialNail.h"

#include "utility/QyvMath.h"

namespace brimblet {

TutorialNail& TutorialNail::SetShow(bool value) {
    mIsShow = value;
    return *this;
}

void TutorialNail::Restart() {
    SetShow(true).Place(1.0f);
}

void TutorialNail::OnFrame() {
    constexpr float kSpeed = 5.0f;
    const float targetRatio = mIsShow ? 1.0f : 0.0f;
    if (currentRatio != targetRatio)
        Place(QyvMath::DeltaPlus(currentRatio, targetRatio, kSpeed * Clock::Delta()));
}

void TutorialNail::Place(float ratio) {
    currentRatio = ratio;
    // Ratio 0 is the first anchor and 1 the second.
    m_NailBody->SetPosition(QyvMath::Lerp(m_AnchorPoint[0]->Position(), m_AnchorPoint[1]->Position(), ratio));
}

}  // namespace brimblet
