#include "engine/net/Transport.h"

#include <algorithm>
#include <utility>

#include <enet/enet.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using std::chrono::steady_clock;

constexpr std::size_t kMaxPeers = 16;
constexpr std::size_t kChannelCount = 2;
constexpr std::size_t kMaxWaitingBytes = 1 << 20;
/// While this process is held up its peers cannot be heard, so no more of a pause counts against them.
constexpr steady_clock::duration kLongestCountedPause = std::chrono::seconds(1);
/// The library looks at its own limit only when it resends, at doubling intervals: too coarse to rely on.
constexpr enet_uint32 kLibraryTimeoutMs = 600'000;

/// False if there is no event. The library gives up at each oversized datagram, which anyone can send; a few
/// of them a frame would keep every peer from being heard.
bool Service(ENetHost& host, ENetEvent& event) {
    constexpr int kMostFailures = 256;
    for (int i = 0; i < kMostFailures; ++i) {
        if (const int result = enet_host_service(&host, &event, 0); result >= 0) return result > 0;
    }
    return false;
}

}  // namespace

struct Transport::State {
    struct Watch {
        bool open = false;
        enet_uint32 lastAnswer = 0;
        steady_clock::duration silence{};
    };

    static std::unique_ptr<State> Open(const ENetAddress* address, std::size_t peers, std::uint32_t version) {
        static const bool initialised = enet_initialize() == 0;
        ENetHost* host = initialised ? enet_host_create(address, peers, kChannelCount, 0, 0) : nullptr;
        if (host == nullptr) return nullptr;
        host->maximumPacketSize = wire::kHeaderSize + wire::kMaxBodySize;
        host->maximumWaitingData = kMaxWaitingBytes;
        return std::make_unique<State>(State{host, address != nullptr, version, std::vector<Watch>(peers)});
    }

    /// False if the peer is turned away.
    bool Admit(const ENetEvent& event) {
        if (listening && event.data != version) {
            Log::Error("Refused a peer that runs another version");
            enet_peer_disconnect_now(event.peer, 0);
            return false;
        }
        enet_peer_timeout(event.peer, 0, kLibraryTimeoutMs, kLibraryTimeoutMs);
        // Left alone, the library drops unreliable packets on purpose whenever the round trip lengthens.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        watches[event.peer->incomingPeerID] = {.open = true};
        return true;
    }

    ENetHost* host;
    bool listening;
    std::uint32_t version;
    std::vector<Watch> watches;
    steady_clock::time_point lastWatch = steady_clock::now();
};

std::unique_ptr<Transport> Transport::Listen(std::uint16_t port, std::uint32_t version) {
    const ENetAddress address{ENET_HOST_ANY, port};
    auto state = State::Open(&address, kMaxPeers, version);
    if (!state) return nullptr;
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

std::unique_ptr<Transport> Transport::Dial(const std::string& address, std::uint16_t port,
                                           std::uint32_t version) {
    ENetAddress remote{0, port};
    if (enet_address_set_host_ip(&remote, address.c_str()) != 0) return nullptr;
    auto state = State::Open(nullptr, 1, version);
    if (!state) return nullptr;
    enet_host_connect(state->host, &remote, kChannelCount, version);
    state->watches[kHost].open = true;
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

Transport::Transport(std::unique_ptr<State> state) : mState(std::move(state)) {}

Transport::~Transport() {
    Flush();
    for (Peer peer = 0; peer < std::ssize(mState->watches); ++peer) Disconnect(peer);
    enet_host_destroy(mState->host);
}

std::optional<Transport::Event> Transport::Poll() {
    ENetEvent event{};
    while (Service(*mState->host, event)) {
        const Peer peer = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            // Answers alone will not do: after a few losses in a row, the next resend is seconds away.
            mState->watches[peer].silence = {};
            return Event{Event::Type::Received, peer, std::move(packet)};
        }
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (mState->Admit(event)) return Event{Event::Type::Connected, peer};
        } else if (std::exchange(mState->watches[peer].open, false)) {
            return Event{Event::Type::Disconnected, peer};
        }
    }
    const auto silent = FindSilentPeer();
    if (!silent) return std::nullopt;
    Disconnect(*silent);
    return Event{Event::Type::Disconnected, *silent};
}

std::optional<Transport::Peer> Transport::FindSilentPeer() {
    const auto now = steady_clock::now();
    const auto elapsed = std::min(now - std::exchange(mState->lastWatch, now), kLongestCountedPause);
    std::optional<Peer> silent;
    for (Peer peer = 0; peer < std::ssize(mState->watches); ++peer) {
        State::Watch& watch = mState->watches[peer];
        if (!watch.open) continue;
        const enet_uint32 answer = mState->host->peers[peer].lastReceiveTime;
        const bool answered = std::exchange(watch.lastAnswer, answer) != answer;
        watch.silence = answered ? steady_clock::duration::zero() : watch.silence + elapsed;
        if (watch.silence >= kSilenceLimit) silent = peer;
    }
    return silent;
}

void Transport::Send(Peer peer, ByteView packet, Channel channel) {
    const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    if (copy == nullptr) return;
    if (enet_peer_send(&mState->host->peers[peer], static_cast<enet_uint8>(channel), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Transport::Flush() {
    enet_host_flush(mState->host);
}

void Transport::Disconnect(Peer peer) {
    mState->watches[peer].open = false;
    enet_peer_disconnect_now(&mState->host->peers[peer], 0);
}

}  // namespace engine
