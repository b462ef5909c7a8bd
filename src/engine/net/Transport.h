#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Wire.h"

namespace engine {

/// A UDP socket with connections, each with a reliable and an unreliable channel. No call waits.
class Transport {
public:
    /// Names a connection until it ends; then it may be given to another.
    using Peer = int;

    struct Event {
        enum class Type { Connected, Received, Disconnected };

        Type type;
        Peer peer;
        Bytes packet;
    };

    /// A peer that has not answered for this long is gone.
    static constexpr std::chrono::milliseconds kSilenceLimit{5000};
    /// How many events a caller takes in one frame, so that a flood cannot hold the frame up.
    static constexpr int kEventsPerFrame = 1024;
    /// The one peer of a transport made by `Dial`.
    static constexpr Peer kHost = 0;

    /// Null if the port is taken. Callers with another `version` are turned away without an event.
    static std::unique_ptr<Transport> Listen(std::uint16_t port, std::uint32_t version);
    /// Null unless `address` is dotted IPv4: looking up a name would wait. A host that does not answer gives
    /// `Disconnected`.
    static std::unique_ptr<Transport> Dial(const std::string& address, std::uint16_t port,
                                           std::uint32_t version);

    /// Says goodbye to every peer.
    ~Transport();

    std::optional<Event> Poll();
    /// Queues a packet until `Flush` or `Poll`.
    void Send(Peer peer, ByteView packet, Channel channel);
    void Flush();
    /// Ends a connection without an event.
    void Disconnect(Peer peer);

private:
    struct State;

    explicit Transport(std::unique_ptr<State> state);

    std::optional<Peer> FindSilentPeer();

    std::unique_ptr<State> mState;
};

}  // namespace engine
