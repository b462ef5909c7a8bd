#include "hero/BGM.h"

#include "engine/audio/SoundSource.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

constexpr float kSuperPitch = 1.2f;
constexpr float kSuperRest = 1.0f;
constexpr float kStoppedTimeScale = 0.1f;

bool GameRuns() {
    return Clock::TimeScale() > kStoppedTimeScale;
}

}  // namespace

void BGM::OnMusicChange(bool enable) {
    if (!enable) {
        mAudioSource()->Stop();
        return;
    }
    mAudioSource()->Play();
    // Not left to the next frame, or the first note would blip in the pause panel.
    if (!GameRuns()) mAudioSource()->Pause();
}

void BGM::SetTutorialMode(bool value) {
    mAudioSource()->SetEnabled(!value);
    if (!value && Archive::Music() && GameRuns()) mAudioSource()->Play();
}

void BGM::SetSuperMode(bool value) {
    mAudioSource()->SetPitch(value ? kSuperPitch : 1.0f);
    playDelay = value ? kSuperRest : kRest;
}

void BGM::OnStart() {
    OnMusicChange(Archive::Music());
}

void BGM::OnFrame() {
    SoundSource& source = *mAudioSource();
    if (!GameRuns()) {
        source.Pause();
        return;
    }
    // Before the rest is counted: a piece that was only paused is not resting.
    source.Resume();
    if (source.IsPlaying() || !Archive::Music()) return;
    timer += Clock::Delta();
    if (timer < playDelay) return;
    source.Play();
    timer = 0.0f;
}

}  // namespace brimblet
