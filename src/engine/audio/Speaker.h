#pragma once

#include <cstdint>

namespace engine {

struct SoundFile;

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool paused = false;
};

/// The sound device. A thread of its own opens it and decodes for it, so no call here waits, except
/// `Close`; and nothing is read back, so the game runs the same with any device or none. With
/// ALSOFT_DRIVERS=null in the environment not even the thread is started.
namespace Speaker {

using VoiceId = std::uint64_t;

/// Begins to open the device, unless that was done before.
void Open();
/// Silences the game for good and releases the device.
void Close();

VoiceId Play(const SoundFile& file, bool loop, VoiceSettings settings);
/// Both ignore a voice that has ended.
void Adjust(VoiceId voice, VoiceSettings settings);
void Stop(VoiceId voice);

}  // namespace Speaker
}  // namespace engine
