#pragma once

#include <atomic>
#include <thread>

#include "support/FreePort.h"

namespace brimblet::test {

/// Stands on loopback between one client and a host, and drops a share of the packets each way.
class LossyLink {
public:
    LossyLink(std::uint16_t hostPort, double loss);

    /// The race port to give the client.
    std::uint16_t Port() const { return mPort.Number(); }
    int Dropped() const { return mDropped; }

private:
    FreePort mPort;
    std::atomic<int> mDropped = 0;
    std::jthread mRelay;
};

}  // namespace brimblet::test
