/*
 * Carries orders from the game to a thread that owns the device and all voices. `Post` adds to a
 * queue under a lock; the thread takes the whole queue at once, applies it in order and then
 * updates each voice. `Play` hands out the number by which later orders find their voice. The
 * globals have no lock, so the functions that the header declares must all be called from one
 * thread.
 */
#include "engine/audio/Speaker.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/SoundFile.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace engine::Speaker {
namespace {

// A chunk of 8192 frames lasts about 186 ms at 44100 Hz and pitch 1, so a round every 20 ms
// refills it in good time.
constexpr std::chrono::milliseconds kFeedInterval{20};
// Room reserved, not a limit: a longer queue just allocates.
constexpr std::size_t kUsualBacklog = 256;

// `file` and `loop` matter only to `Play`. The thread follows `file` later, so the record must
// outlive the order.
struct Command {
    enum class Kind { Play, Adjust, Stop };

    Kind kind;
    VoiceId voice;
    VoiceSettings settings;
    const SoundFile* file = nullptr;
    bool loop = false;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Where there is no sound card, ALSA says so in eight lines of its own. OpenAL loads it only if it is
/// installed, and so do we.
void HushAlsa() {
    // The library is left open, so that the handler is still in place when OpenAL uses it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa != nullptr ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler == nullptr) return;
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

/// Makes the default device current for as long as it lives.
class Device {
public:
    Device() : mDevice(alcOpenDevice(nullptr)) {
        if (mDevice == nullptr) return;
        // Nothing is placed in space, so headphone filtering would only colour the sound.
        constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
        mContext = alcCreateContext(mDevice, kAttributes.data());
        alcMakeContextCurrent(mContext);
    }
    ~Device() {
        // A context must not be current when it is destroyed, and must be gone before its device
        // closes.
        alcMakeContextCurrent(nullptr);
        if (mContext != nullptr) alcDestroyContext(mContext);
        if (mDevice != nullptr) alcCloseDevice(mDevice);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool Works() const { return mContext != nullptr; }

private:
    ALCdevice* mDevice;
    ALCcontext* mContext = nullptr;
};

class SoundThread {
public:
    SoundThread() {
        mQueue.reserve(kUsualBacklog);
        mThread = std::thread([this] { Run(); });
    }
    ~SoundThread() {
        {
            const std::lock_guard lock(mMutex);
            // Set under the lock, or the thread could miss it between its check and its sleep, and
            // `join` would wait forever.
            mClosing = true;
        }
        mWake.notify_one();
        mThread.join();
    }

    void Post(const Command& command) {
        {
            const std::lock_guard lock(mMutex);
            mQueue.push_back(command);
        }
        mWake.notify_one();
    }

private:
    using Voices = std::map<VoiceId, Voice>;

    void Run() {
        // Must come before the device is opened, which is when the messages would appear.
        HushAlsa();
        const Device device;
        if (!device.Works()) Log::Info("no sound device: the game is silent");
        // Declared after the device so that it is destroyed first, while the voices can still
        // release their sources in a current context.
        Voices voices;
        std::vector<Command> commands;
        commands.reserve(kUsualBacklog);
        while (Take(commands, !voices.empty())) {
            // Orders are taken even without a device, so the queue cannot grow without end.
            if (!device.Works()) continue;
            for (const Command& command : commands) Apply(command, voices);
            for (auto each = voices.begin(); each != voices.end();) {
                each = each->second.Update() ? std::next(each) : voices.erase(each);
            }
        }
    }

    /// Waits for commands, but only briefly while there are voices to feed. False once closing.
    bool Take(std::vector<Command>& commands, bool feeding) {
        std::unique_lock lock(mMutex);
        const auto hasWork = [this] { return mClosing || !mQueue.empty(); };
        if (feeding) {
            mWake.wait_for(lock, kFeedInterval, hasWork);
        } else {
            mWake.wait(lock, hasWork);
        }
        // The emptied list goes back as the new queue and keeps its room, so the lock is held only
        // for a swap.
        commands.clear();
        commands.swap(mQueue);
        return !mClosing;
    }

    static void Apply(const Command& command, Voices& voices) {
        if (command.kind == Command::Kind::Play) {
            // A new voice goes on to `Adjust` below, which sets its volume and pitch before its
            // first update starts it.
            voices.try_emplace(command.voice, command.file->path, command.loop);
        }
        const auto found = voices.find(command.voice);
        if (found == voices.end()) return;
        if (command.kind == Command::Kind::Stop) {
            // This only begins the fade. The voice stays in the map until `Update` answers false.
            found->second.Stop();
        } else {
            found->second.Adjust(command.settings);
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<Command> mQueue;
    bool mClosing = false;
    std::thread mThread;
};

// A plain pointer, because sources may still stop while statics are being destroyed.
SoundThread* gThread = nullptr;
bool gOpened = false;
// The first voice is 1, so the 0 that a source starts with names none.
VoiceId gLastVoice = 0;

void Post(const Command& command) {
    if (gThread != nullptr) gThread->Post(command);
}

}  // namespace

void Open() {
    if (gOpened) return;
    gOpened = true;
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    if (drivers != nullptr && std::string_view(drivers) == "null") return;
    gThread = new SoundThread;
    std::atexit(Close);
}

void Close() {
    delete gThread;
    gThread = nullptr;
    // Keeps a later `Play` from starting another thread; its orders are then dropped in `Post`.
    gOpened = true;
}

VoiceId Play(const SoundFile& file, bool loop, VoiceSettings settings) {
    Open();
    Post({Command::Kind::Play, ++gLastVoice, settings, &file, loop});
    return gLastVoice;
}

void Adjust(VoiceId voice, VoiceSettings settings) {
    Post({Command::Kind::Adjust, voice, settings});
}

void Stop(VoiceId voice) {
    Post({Command::Kind::Stop, voice});
}

}  // namespace engine::Speaker
