#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Calendar.h"

namespace brimblet {

enum class Program { Game, Driver };

/// Keeps a host's announcements on this machine.
inline constexpr const char* kLoopbackBroadcast = "127.255.255.255";

/// How one run is set up. Whatever is empty follows the machine.
struct Options {
    std::filesystem::path dataDir;
    std::optional<glm::ivec2> size;
    std::string broadcast;
    std::optional<std::uint16_t> racePort;
    std::optional<std::uint16_t> discoveryPort;
    std::optional<std::uint64_t> seed;
    std::optional<engine::DateTime> date;
    /// The scene to load once the first one has started up.
    std::string scene;
};

/// Nothing after it has printed the help or the version. Throws `std::runtime_error`, naming the option,
/// for a wrong one.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace brimblet
