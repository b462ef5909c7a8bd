/*
 * Reckons by the frame clock how far a clip has played, and sends matching orders to the speaker,
 * which reports nothing back. The position is a marked one plus the frames since then at the
 * current pitch, so whatever changes the pace must set a new mark first. Volume, pitch and pausing
 * adjust the running voice; a new clip or loop setting ends it.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Speaker.h"
#include "engine/core/Math.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SoundSource::~SoundSource() {
    Stop();
}

void SoundSource::OnWake() {
    Speaker::Open();
}

SoundSource& SoundSource::SetClip(SoundClip clip) {
    Stop();
    mClip = clip;
    return *this;
}

SoundSource& SoundSource::SetVolume(float volume) {
    volume = Clamp01(volume);
    if (volume == mVolume) return *this;
    mVolume = volume;
    AdjustVoice();
    return *this;
}

SoundSource& SoundSource::SetPitch(float pitch) {
    // Marked at the old pitch: after 2 seconds at pitch 1, a change to pitch 2 goes on from 2, not
    // from 4.
    MarkPosition(Position());
    mPitch = pitch;
    AdjustVoice();
    return *this;
}

SoundSource& SoundSource::SetLoop(bool loop) {
    Stop();
    mLoop = loop;
    return *this;
}

SoundSource& SoundSource::SetPermission(bool (*mayPlay)()) {
    mMayPlay = mayPlay;
    return *this;
}

void SoundSource::Play() {
    // This comes before the checks, so a refused `Play` still ends the earlier sound.
    Stop();
    if (mMayPlay != nullptr && !mMayPlay()) return;
    // Not IsLive: a behaviour may play a source that wakes just after it.
    if (!Enabled() || !Object().IsActive() || mClip.Length() <= 0.0) return;
    mState = State::Playing;
    MarkPosition(0.0);
    mVoice = Speaker::Play(*mClip.mFile, mLoop, {mVolume, mPitch});
}

void SoundSource::Stop() {
    if (mState == State::Stopped) return;
    mState = State::Stopped;
    Speaker::Stop(mVoice);
}

void SoundSource::Pause() {
    if (!IsPlaying()) return;
    MarkPosition(Position());
    mState = State::Paused;
    AdjustVoice();
}

void SoundSource::Resume() {
    if (mState != State::Paused) return;
    // While paused, this keeps the position and renews only the frame. Were the state changed
    // first, the pause would count as played.
    MarkPosition(Position());
    mState = State::Playing;
    AdjustVoice();
}

bool SoundSource::IsPlaying() const {
    // The state stays `Playing` after a clip runs out, so only the position tells its end.
    return mState == State::Playing && (mLoop || Position() < mClip.Length());
}

double SoundSource::Position() const {
    if (mState != State::Playing) return mMarkedPosition;
    return mMarkedPosition + static_cast<double>(Clock::Frame() - mMarkedFrame) * Clock::kFrame * mPitch;
}

void SoundSource::MarkPosition(double position) {
    mMarkedPosition = position;
    mMarkedFrame = Clock::Frame();
}

void SoundSource::AdjustVoice() const {
    if (mState != State::Stopped) Speaker::Adjust(mVoice, {mVolume, mPitch, mState == State::Paused});
}

}  // namespace engine
