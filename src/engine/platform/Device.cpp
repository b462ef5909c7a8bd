/*
 * Answers questions about the machine and holds the few process-wide settings that the main loop
 * reads. `Quit` only raises a flag, whether the game or a signal calls it, and the loop finds it
 * through `QuitRequested`.
 */
#include "engine/platform/Device.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::Device {
namespace {

int gTargetFrameRate = 0;
// Atomic because the signal handler writes it, possibly in the middle of other code.
std::atomic<bool> gQuitRequested = false;

}  // namespace

Locale SystemLocale() {
    // The window library's own query overlooks LC_ALL and LC_MESSAGES, and puts LANG before LANGUAGE.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string name = value;
        // Drops encoding, variant and further choices: "pt_BR:en" becomes "pt_BR", then "pt" and
        // "BR". "C.UTF-8" becomes "C", and the next variable is tried.
        name = name.substr(0, name.find_first_of(".@:"));
        if (name == "C" || name == "POSIX") continue;
        const std::size_t bar = name.find('_');
        return {name.substr(0, bar), bar == std::string::npos ? "" : name.substr(bar + 1)};
    }
    return {"en", ""};
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

int TargetFrameRate() {
    return gTargetFrameRate;
}

void SetTargetFrameRate(int rate) {
    gTargetFrameRate = rate;
}

void Quit() {
    gQuitRequested = true;
}

bool QuitRequested() {
    return gQuitRequested;
}

void QuitOnSignals() {
    // The flags stay zero, thus without SA_RESTART, so a blocking read returns with EINTR and the
    // flag can be noticed.
    struct sigaction action {};
    action.sa_handler = [](int) { Quit(); };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

Signal<>& Quitting() {
    static Signal<> signal;
    return signal;
}

Signal<>& FocusLost() {
    static Signal<> signal;
    return signal;
}

bool OpenFile(const std::filesystem::path& file) {
    if (SDL_OpenURL(std::filesystem::absolute(file).c_str()) == 0) return true;
    Log::Error("cannot open {}: {}", file.string(), SDL_GetError());
    return false;
}

}  // namespace engine::Device
