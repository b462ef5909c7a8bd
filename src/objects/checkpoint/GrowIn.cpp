/*
 * Moves a ratio from 0 to 1 over a set time and leaves it to each subclass to turn that into a
 * scale.
 */
#include "objects/checkpoint/GrowIn.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "utility/QyvMath.h"

namespace brimblet {

void GrowIn::Play() {
    Object().SetActive(true);
    targetRatio = 1.0f;
    OnFrame();
}

void GrowIn::OnFrame() {
    if (currentRatio == targetRatio) return;
    // The cap lands exactly on the target, so the equality test above stops the next frame and
    // Pose sees 1 a single time.
    currentRatio = std::min(currentRatio + Clock::Delta() / mSeconds, targetRatio);
    Pose(currentRatio);
}

void SofaShowUp::Pose(float ratio) {
    mTransform().SetLocalScale(Vec3{ratio});
}

void CubeShinShowup::Pose(float ratio) {
    constexpr float kEase = 2.5f;
    constexpr float kTallest = 100.0f;
    // Halfway, the width is 0.5 to the power of 2.5, about 0.18, and the height about 2.4.
    const float width = std::pow(QyvMath::Lerp(dataArray[2], dataArray[3], ratio), kEase);
    mTransform().SetLocalScale({width, width > 0.0f ? 1.0f / std::sqrt(width) : kTallest, 1.0f});
    if (ratio < 1.0f) return;
    Object().Walk([](SceneObject& part) {
        if (!part.IsActive()) return;
        for (BoxCollider* collider : part.GetAll<BoxCollider>()) collider->SetEnabled(true);
    });
}

}  // namespace brimblet
