#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Wire.h"

namespace engine {

/// What a broadcast must carry to be heard.
struct BroadcastCredentials {
    std::uint32_t key = 0;
    std::uint32_t version = 0;
    std::uint32_t subversion = 0;
};

/// A datagram is the three credentials, four bytes each, and then the payload.
Bytes EncodeBroadcast(const BroadcastCredentials& credentials, ByteView payload);
/// The payload, inside `datagram`; empty if the credentials differ.
std::optional<ByteView> DecodeBroadcast(const BroadcastCredentials& credentials, ByteView datagram);

/// A UDP socket that announces to, or listens on, the networks named by `NetSettings`. No call waits.
class BroadcastSocket {
public:
    /// Keeps a datagram within one packet of any local network.
    static constexpr std::size_t kMaxPayloadSize = 1024;

    struct Heard {
        std::string address;
        Bytes payload;
    };

    /// Port 0 takes any free one; several sockets may share another. Null on failure.
    static std::unique_ptr<BroadcastSocket> Open(std::uint16_t port, const BroadcastCredentials& credentials);

    BroadcastSocket(const BroadcastSocket&) = delete;
    BroadcastSocket& operator=(const BroadcastSocket&) = delete;
    ~BroadcastSocket();

    /// Has `Transmit` send `payload` to `port`, at once and then every `interval`. Returns 0 or an `errno`.
    int StartBroadcast(std::uint16_t port, ByteView payload, std::chrono::milliseconds interval);
    /// Call it every frame.
    void Transmit();

    /// What has arrived with the right credentials and size. A flood is taken a part at a time.
    std::vector<Heard> Receive();

private:
    BroadcastSocket(int socket, const BroadcastCredentials& credentials)
        : mSocket(socket), mCredentials(credentials) {}

    int mSocket;
    BroadcastCredentials mCredentials;
    Bytes mDatagram;
    std::uint16_t mTargetPort = 0;
    std::chrono::milliseconds mInterval{};
    std::chrono::steady_clock::time_point mDue;
};

}  // namespace engine
