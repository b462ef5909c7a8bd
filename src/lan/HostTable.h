#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/net/Wire.h"
#include "utility/Engine.h"

namespace brimblet {

/// What was last heard from one host.
struct HeardHost {
    /// The payload; always well-formed UTF-16LE.
    Bytes broadcastData;
    /// Decoded: `HostTable::kPrefix` and a nickname of legal length.
    std::string text;
    std::uint64_t heardAs = 0;
};

/// The hosts heard, by address. When it is full, a new one replaces the one that has been silent longest.
class HostTable {
public:
    static constexpr std::string_view kPrefix = "Host:";
    static constexpr std::size_t kMaxHosts = 32;

    /// Drops a payload that is no announcement of a host.
    void Hear(const std::string& address, ByteView payload);
    void Clear() { mHosts.clear(); }

    const std::map<std::string, HeardHost>& Hosts() const { return mHosts; }

private:
    std::map<std::string, HeardHost> mHosts;
    std::uint64_t mHeard = 0;
};

}  // namespace brimblet
