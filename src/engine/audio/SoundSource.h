#pragma once

#include <cstdint>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, the same wherever its object is. It never starts by itself, ignores the time
/// scale, and stops when it is disabled, deactivated or destroyed. An idle source costs nothing.
class SoundSource final : public Component {
public:
    SoundSource() = default;
    explicit SoundSource(SoundClip clip) : mClip(clip) {}
    ~SoundSource() override;

    SoundClip Clip() const { return mClip; }
    /// Stops what was playing.
    SoundSource& SetClip(SoundClip clip);
    float Volume() const { return mVolume; }
    /// Clamped to 0..1.
    SoundSource& SetVolume(float volume);
    float Pitch() const { return mPitch; }
    /// The speed of playing: 2 is an octave higher and half as long.
    SoundSource& SetPitch(float pitch);
    bool Loop() const { return mLoop; }
    /// Stops what was playing.
    SoundSource& SetLoop(bool loop);
    /// `Play` asks this first, and does not play when it answers false.
    SoundSource& SetPermission(bool (*mayPlay)());

    /// From the start. Does nothing while the source is disabled or its object inactive.
    void Play();
    void Stop();
    void Pause();
    /// Goes on where it was paused. Does nothing to a source that is stopped, finished or disabled.
    void Resume();
    /// False while paused. It follows the frame clock, so it is the same with any sound device or none.
    bool IsPlaying() const;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    void OnWake() override;
    void OnDisable() override { Stop(); }
    /// Seconds into the clip.
    double Position() const;
    void MarkPosition(double position);
    void AdjustVoice() const;

    SoundClip mClip;
    float mVolume = 1.0f;
    float mPitch = 1.0f;
    bool (*mMayPlay)() = nullptr;
    bool mLoop = false;
    State mState = State::Stopped;
    double mMarkedPosition = 0.0;
    std::int64_t mMarkedFrame = 0;
    /// Names the latest playing to the speaker.
    std::uint64_t mVoice = 0;
};

}  // namespace engine
