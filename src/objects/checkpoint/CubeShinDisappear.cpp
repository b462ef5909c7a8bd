/*
 * Squeezes a mesh sideways to nothing in a fifth of a second after Play, starts the particles, and
 * destroys the object once timeLength and then autoDel have passed.
 */
#include "objects/checkpoint/CubeShinDisappear.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace brimblet {

void CubeShinDisappear::Play() {
    mStarted = true;
    if (BoxCollider* collider = mBoxCollider2D()) collider->SetEnabled(false);
}

void CubeShinDisappear::OnFrame() {
    if (!mStarted) return;
    if (!isEnd()) {
        if (meshObject->ActiveSelf()) Squash();
        _currentTime += Clock::Delta();
    } else if (autoDel == 0) {
        Del();
    } else {
        After(static_cast<float>(autoDel), &CubeShinDisappear::Del);
        // Ends the frame calls, each of which would otherwise schedule another Del.
        SetEnabled(false);
    }
}

void CubeShinDisappear::Squash() {
    constexpr float kThinningSpeed = 5.0f;
    // After 0.1 seconds the width is 0.5 and the height factor about 1.41; after 0.2 the width is
    // 0.
    const float width = 1.0f - kThinningSpeed * _currentTime;
    if (width > 0.0f) {
        meshObject->GetTransform().SetLocalScale(_scaleAtStart * Vec3{width, 1.0f / std::sqrt(width), 1.0f});
        return;
    }
    meshObject->SetActive(false);
    if (disappearParticle) disappearParticle->Play();
}

}  // namespace brimblet
