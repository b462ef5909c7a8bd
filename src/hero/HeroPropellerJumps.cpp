// The hero's jumps.
#include "engine/audio/SoundSource.h"
#include "engine/render/ParticleSystem.h"
#include "hero/HeroPropeller.h"
#include "objects/blocks/RigidBox.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

constexpr float kStompShareOfJump = 0.9f;
constexpr float kPushInRunningSpeeds = 1.2f;
constexpr float kKickForce = 100.0f;

/// Jumps less than this apart each sound a step higher.
constexpr float kJumpRunGap = 0.5f;
constexpr float kFirstPitch = 0.95f;
constexpr float kPitchStep = 0.02f;
constexpr int kPitchSteps = 10;

}  // namespace

void HeroPropeller::OnTouchJump() {
    // Touches still arrive in the pause after a death, and a dead hero must make no sound or puff.
    if (!mIsWorking) return;
    if (isOnElasticityPlatform || !mOnElasticityCountdown.IsCountdownOver()) {
        BigJump();
    } else if (isOnGroud && !topCheckedTransform) {
        Jump();
        Spin();
        mMeshRotateSafeTime.FlushLastTime();
    } else if (mLeft.isHandle) {
        JumpOffWall(mLeft);
    } else if (mRight.isHandle) {
        JumpOffWall(mRight);
    } else {
        AirJump();
        mBigJumpCountdown.FlushLastTime();
    }
}

void HeroPropeller::JumpOnMonsterHead() {
    hasAirJump = false;
    forceSpeed.y = kStompShareOfJump * JumpSpeed;
    Spin();
    mMeshRotateSafeTime.FlushLastTime();
}

void HeroPropeller::Jump() {
    forceSpeed.y = JumpSpeed;
    PlayJumpSound();
}

void HeroPropeller::BigJump() {
    forceSpeed.y = BigJumpSpeed;
    mBigJumpCountdown.CountDownOverRightNow();
    Spin();
    mMeshRotateSafeTime.FlushLastTime();
}

void HeroPropeller::AirJump() {
    if (hasAirJump || isOnGroud) return;
    forceSpeed.x = MaxHorizontalSpeed * CurrentDirection;
    airJumpParticle->Play();
    Jump();
    Spin();
    hasAirJump = true;
}

void HeroPropeller::JumpOffWall(const Side& side) {
    const bool climbing = side.isTouch || side.isLastTouch;
    if (!climbing && isOnGroud) return;

    const float away = -side.sign;
    forceSpeed.x = away * MaxHorizontalSpeed;
    if (HandledBox) HandledBox->AddForce({side.sign * kKickForce, 0.0f});
    if (topCheckedTransform) {
        explosionSpeed = away * MaxHorizontalSpeed * kPushInRunningSpeeds;
        PlayJumpSound();
    } else {
        Jump();
    }
    // A hero that keeps pressing toward the wall flips back to it; one that lets go rolls away.
    currentRotateSpeed = (climbing ? away : side.sign) * MaxRotateSpeed;
    mMeshRotateSafeTime.FlushLastTime();
}

void HeroPropeller::PlayJumpSound() {
    if (!Archive::Sound()) return;
    jumpCount = Clock::Now() - lastJumpTime < kJumpRunGap ? std::min(jumpCount + 1, kPitchSteps) : 0;
    lastJumpTime = Clock::Now();
    jumpAudio->SetPitch(kFirstPitch + kPitchStep * static_cast<float>(jumpCount)).Play();
}

void HeroPropeller::Spin() {
    currentRotateSpeed = forceSpeed.x > 0.0f ? -MaxRotateSpeed : MaxRotateSpeed;
}

}  // namespace brimblet
