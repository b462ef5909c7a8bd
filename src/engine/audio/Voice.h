#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/audio/Speaker.h"

class SndfileHandle;

namespace engine {

/// One playing of a file, decoded a little ahead of the ear. It belongs to the speaker's thread.
class Voice {
public:
    Voice(const std::string& path, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Adjust(VoiceSettings settings);
    void Stop();
    /// Starts the voice and keeps it fed; call it many times a second. False once it is over.
    bool Update();

private:
    enum class State { Sounding, Paused, Stopped };
    static constexpr int kChunkCount = 4;

    void Silence(State state);
    void QueueChunk(unsigned buffer);
    int Ask(int property) const;

    std::unique_ptr<SndfileHandle> mFile;
    bool mLoop;
    unsigned mSource = 0;
    std::array<unsigned, kChunkCount> mBuffers{};
    State mState = State::Sounding;
    std::chrono::steady_clock::time_point mFadedOutAt;
};

}  // namespace engine
