#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Signal.h"

namespace engine {

struct Locale {
    /// "en", "zh", "pt"...
    std::string language;
    /// "TW", "BR"...; may be empty.
    std::string country;
};

/// The machine that the game runs on, and the life of its process.
namespace Device {

/// The player's first choice of language, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; "en" without one.
Locale SystemLocale();

bool IsDebugBuild();

/// The most pictures a second that the window shows; 0, the default, sets no limit. Game time is not
/// affected.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Asks the main loop to end after this frame.
void Quit();
bool QuitRequested();
/// From now on SIGINT and SIGTERM act as `Quit`, and interrupt a blocking read.
void QuitOnSignals();

/// Raised once as the game ends, while the scene still stands.
Signal<>& Quitting();
Signal<>& FocusLost();

/// Shows a file with the desktop's program for its kind; logs and returns false if that fails.
bool OpenFile(const std::filesystem::path& file);

}  // namespace Device
}  // namespace engine
