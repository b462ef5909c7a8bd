#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <sndfile.hh>

namespace engine {
namespace {

constexpr int kChunkFrames = 8192;
constexpr int kMostChannels = 2;
/// Halting a wave in mid-swing clicks, whereas the mixer ramps a change of gain. So a voice is muted
/// first, and halted once the mixer has surely seen that.
constexpr std::chrono::milliseconds kFadeOut{50};

}  // namespace

Voice::Voice(const std::string& path, bool loop) : mFile(std::make_unique<SndfileHandle>(path)), mLoop(loop) {
    // Without a source, be it that the device has none left, the voice is over at its first update.
    if (mFile->error() != SF_ERR_NO_ERROR || mFile->channels() > kMostChannels) return;
    alGenSources(1, &mSource);
    if (mSource == 0) return;
    alGenBuffers(kChunkCount, mBuffers.data());
    for (const ALuint buffer : mBuffers) QueueChunk(buffer);
}

Voice::~Voice() {
    if (mSource == 0) return;
    alDeleteSources(1, &mSource);
    alDeleteBuffers(kChunkCount, mBuffers.data());
}

void Voice::Adjust(VoiceSettings settings) {
    alSourcef(mSource, AL_PITCH, settings.pitch);
    if (settings.paused) {
        Silence(State::Paused);
    } else {
        mState = State::Sounding;
        alSourcef(mSource, AL_GAIN, settings.volume);
    }
}

void Voice::Stop() {
    Silence(State::Stopped);
}

bool Voice::Update() {
    if (mSource == 0) return false;
    if (mState != State::Sounding) {
        if (std::chrono::steady_clock::now() < mFadedOutAt) return true;
        alSourcePause(mSource);
        return mState == State::Paused;
    }
    // Asked first: a source that runs dry below would replay its spent chunks if it were started at once.
    const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (int spent = Ask(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(mSource, 1, &buffer);
        QueueChunk(buffer);
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(mSource);
    return true;
}

void Voice::Silence(State state) {
    if (mState == State::Sounding) mFadedOutAt = std::chrono::steady_clock::now() + kFadeOut;
    mState = state;
    alSourcef(mSource, AL_GAIN, 0.0f);
}

void Voice::QueueChunk(unsigned buffer) {
    std::array<short, std::size_t{kChunkFrames} * kMostChannels> samples{};
    sf_count_t frames = mFile->readf(samples.data(), kChunkFrames);
    if (frames == 0 && mLoop) {
        mFile->seek(0, SEEK_SET);
        frames = mFile->readf(samples.data(), kChunkFrames);
    }
    if (frames == 0) return;
    const int channels = mFile->channels();
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(short)), mFile->samplerate());
    alSourceQueueBuffers(mSource, 1, &buffer);
}

int Voice::Ask(int property) const {
    ALint value = 0;
    alGetSourcei(mSource, property, &value);
    return value;
}

}  // namespace engine
