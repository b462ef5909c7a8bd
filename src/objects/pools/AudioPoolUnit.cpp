/*
 * Plays pooled sounds, raising the pitch of coins in quick succession. The combo is static, so it
 * carries on across the pool's units.
 */
#include "objects/pools/AudioPoolUnit.h"

#include <algorithm>

#include "engine/audio/SoundSource.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

constexpr float kComboWindow = 1.0f;
constexpr int kLongestCombo = 10;
constexpr float kLoneCoinPitch = 0.95f;
constexpr float kPitchPerCoin = 0.02f;

}  // namespace

void AudioPoolUnit::Leaping(PoolMessage values) {
    if (!Archive::Sound()) return;
    if (!values.empty()) mAudioSource()->SetVolume(values[0]);
    mAudioSource()->Play();
}

void CoinGetAudioPoolUnit::Leaping(PoolMessage values) {
    if (!Archive::Sound()) return;
    const bool quick = Clock::Now() - lastAudioTime < kComboWindow;
    // The first coin plays at 0.95 and the next at 0.97, up to 1.15; a gap of a second or more
    // starts over.
    audioComboCount = quick ? std::min(audioComboCount + 1, kLongestCombo) : 0;
    lastAudioTime = Clock::Now();
    mAudioSource()->SetPitch(kLoneCoinPitch + kPitchPerCoin * static_cast<float>(audioComboCount));
    AudioPoolUnit::Leaping(values);
}

}  // namespace brimblet
