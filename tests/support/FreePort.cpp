#include "support/FreePort.h"

#include <stdexcept>

#include <netinet/in.h>
#include <unistd.h>

namespace brimblet::test {
namespace {

/// Below the ports that the system gives to sockets that ask for any.
constexpr int kFirstPort = 20000;
constexpr int kPortCount = 10000;

}  // namespace

int BindLoopback(int type, std::uint16_t port) {
    const int bound = socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return bound;
    close(bound);
    return -1;
}

FreePort::FreePort() {
    for (int tried = 0; tried < kPortCount; ++tried) {
        mNumber = static_cast<std::uint16_t>(kFirstPort + (getpid() + tried) % kPortCount);
        // Holding the TCP port of the same number is the claim; the UDP port stays free for the game.
        mClaim = BindLoopback(SOCK_STREAM, mNumber);
        if (mClaim < 0) continue;
        if (const int probe = BindLoopback(SOCK_DGRAM, mNumber); probe >= 0) {
            close(probe);
            return;
        }
        close(mClaim);
    }
    throw std::runtime_error("no free port");
}

FreePort::~FreePort() {
    close(mClaim);
}

}  // namespace brimblet::test
