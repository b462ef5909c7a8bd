#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brimblet::test {

/// A UDP port that no other test on this machine gets while this lives.
class FreePort {
public:
    FreePort();
    ~FreePort();
    FreePort(const FreePort&) = delete;
    FreePort& operator=(const FreePort&) = delete;

    std::uint16_t Number() const { return mNumber; }

private:
    int mClaim = -1;
    std::uint16_t mNumber = 0;
};

/// The ports of one group of games, which then hear only each other.
struct RacePorts {
    FreePort race;
    FreePort discovery;

    /// For the command line of a game or a driver.
    std::vector<std::string> Options() const {
        return {"--race-port", std::to_string(race.Number()), "--discovery-port",
                std::to_string(discovery.Number())};
    }
};

/// A socket of `type` bound to `port` of the loopback address, or -1. Port 0 takes any.
int BindLoopback(int type, std::uint16_t port);

}  // namespace brimblet::test
