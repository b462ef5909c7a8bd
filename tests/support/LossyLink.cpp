/*
 * Relays UDP packets between a client and a host on one socket, and drops some at random. The
 * relay runs in a thread of its own, which the destructor stops and joins.
 */
#include "support/LossyLink.h"

#include <array>
#include <random>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace brimblet::test {

LossyLink::LossyLink(std::uint16_t hostPort, double loss) {
    // Bound before the thread starts, so early packets wait in the socket.
    const int link = BindLoopback(SOCK_DGRAM, Port());
    mRelay = std::jthread([this, link, hostPort, loss](const std::stop_token& stop) {
        constexpr int kWaitMs = 20;
        const sockaddr_in host{AF_INET, htons(hostPort), {htonl(INADDR_LOOPBACK)}};
        sockaddr_in client{};
        // The fixed seed repeats the same pattern of losses for the same order of packets.
        std::mt19937 random(1);
        std::array<char, 4096> packet{};
        while (!stop.stop_requested()) {
            pollfd waiting{link, POLLIN, 0};
            // The wait is short so that a stop request is noticed within about 20 ms.
            poll(&waiting, 1, kWaitMs);
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size = recvfrom(link, packet.data(), packet.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromSize);
            if (size < 0) continue;
            const bool fromHost = from.sin_port == host.sin_port;
            // Remembered even if this packet is then dropped, so that the host's replies have a
            // destination.
            if (!fromHost) client = from;
            if (std::bernoulli_distribution(loss)(random)) {
                ++mDropped;
            } else if (client.sin_port != 0) {
                const sockaddr_in& to = fromHost ? client : host;
                sendto(link, packet.data(), size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
        }
        close(link);
    });
}

}  // namespace brimblet::test
