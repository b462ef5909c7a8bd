/*
 * Spins the shield and, once it is consumed, grows the burst until the object destroys itself.
 */
#include "hero/DoubleLife.h"

#include "engine/audio/SoundSource.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

constexpr float kDegreesPerSecond = 360.0f;
constexpr float kBurstScale = 200.0f;

}  // namespace

void DoubleLife::ConsumeDoubleLife() {
    Object().SetParent(nullptr);
    consumeCountdown.FlushLastTime();
    ball->SetActive(true);
    trail->SetActive(false);
    if (Archive::Sound()) mAudioSource()->Play();
}

void DoubleLife::OnFrame() {
    angle = WrapDegrees(angle + kDegreesPerSecond * Clock::Delta());
    mTransform().SetAngles({0.0f, angle, 0.0f});
    // An active ball is what marks the shield as consumed; until then only the spin runs.
    if (!ball->ActiveSelf()) return;
    // Grows as the time runs out: a ratio of 0.25 left gives 150.
    ball->GetTransform().SetLocalScale(Vec3{kBurstScale * (1.0f - consumeCountdown.TimeLeftRatio())});
    if (consumeCountdown.IsCountdownOver()) Object().Destroy();
}

}  // namespace brimblet
