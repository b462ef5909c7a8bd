#pragma once

#include <cstdint>
#include <filesystem>

/// Sends the game's sound into a file through OpenAL's wave driver, and listens to it. Make it before the
/// first sound source wakes. The mixer runs by itself, so no frames are needed while listening.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    /// Each waits for its answer through a few seconds of the recording, from where the last one stopped.
    bool HearsSound();
    bool FallsSilent();
    /// True when the next half second holds nothing.
    bool StaysSilent();

private:
    /// Waits for the next tenth of a second; true when there is anything in it.
    bool NextSliceSounds();

    std::filesystem::path mFolder;
    std::uintmax_t mHeardBytes;
};
