#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// Where this process talks. Set before hosting, joining or listening.
struct NetSettings {
    /// Where a host announces itself; empty means every local network.
    std::string broadcastAddress;
    /// In place of the game's own ports, so that several groups can share a machine.
    std::optional<std::uint16_t> sessionPort;
    std::optional<std::uint16_t> discoveryPort;

    static NetSettings& Current() {
        static NetSettings settings;
        return settings;
    }
};

}  // namespace engine
