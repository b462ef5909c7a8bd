/*
 * Announces a payload over UDP broadcast and collects the announcements of others.
 * `StartBroadcast` only stores an encoded datagram and its schedule; `Transmit` sends it when due,
 * to targets worked out afresh each time. `Receive` drains the same non-blocking socket and keeps
 * the datagrams that `DecodeBroadcast` accepts. Both directions share the credentials given to
 * `Open`, so peers hear each other only if theirs are equal.
 */
#include "engine/net/Broadcast.h"

#include <array>
#include <cerrno>
#include <set>

#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/net/NetReader.h"
#include "engine/net/NetSettings.h"
#include "engine/net/NetWriter.h"

namespace engine {
namespace {

// Three credentials of four bytes each; it must match what `EncodeBroadcast` writes, because
// `DecodeBroadcast` skips this many bytes.
constexpr std::size_t kCredentialsSize = 12;
// Bounds the work of one `Receive` call; whatever is still queued in the socket waits for the
// next.
constexpr int kDatagramsPerFrame = 256;
// The broadcast address of the loopback network, in host byte order, so it is converted before
// use.
constexpr std::uint32_t kLoopbackBroadcast = 0x7FFFFFFF;

/// Asked anew for every broadcast, because networks come and go. In network byte order.
std::set<enet_uint32> Targets() {
    // A chosen address replaces the search through the interfaces. If it does not parse, the set
    // is empty and `Transmit` sends nothing.
    if (const std::string& chosen = NetSettings::Current().broadcastAddress; !chosen.empty()) {
        ENetAddress address{};
        if (enet_address_set_host_ip(&address, chosen.c_str()) != 0) return {};
        return {address.host};
    }
    std::set<enet_uint32> targets;
    if (ifaddrs* interfaces = nullptr; getifaddrs(&interfaces) == 0) {
        constexpr unsigned kUsable = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
        for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
            if ((each->ifa_flags & kUsable) != kUsable || each->ifa_netmask == nullptr) continue;
            if (each->ifa_addr == nullptr || each->ifa_addr->sa_family != AF_INET) continue;
            const auto bits = [](const sockaddr* any) {
                return reinterpret_cast<const sockaddr_in*>(any)->sin_addr.s_addr;
            };
            // Setting every host bit gives the subnet's broadcast address: with a 24-bit mask, a
            // last octet of 20 becomes 255. Being bitwise, this works in network byte order, and
            // the set sends only once to a subnet reached through two interfaces.
            targets.insert(bits(each->ifa_addr) | ~bits(each->ifa_netmask));
        }
        freeifaddrs(interfaces);
    }
    // With no network at all, the other games on this machine can still be reached.
    if (targets.empty()) targets.insert(ENET_HOST_TO_NET_32(kLoopbackBroadcast));
    return targets;
}

std::string ToText(const ENetAddress& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return text.data();
}

}  // namespace

Bytes EncodeBroadcast(const BroadcastCredentials& credentials, ByteView payload) {
    NetWriter writer;
    for (const auto each : {credentials.key, credentials.version, credentials.subversion}) {
        writer.WriteFixed(each, 4);
    }
    Bytes datagram = writer.Body();
    datagram.insert(datagram.end(), payload.begin(), payload.end());
    return datagram;
}

std::optional<ByteView> DecodeBroadcast(const BroadcastCredentials& credentials, ByteView datagram) {
    NetReader reader(datagram);
    for (const auto each : {credentials.key, credentials.version, credentials.subversion}) {
        reader.Require(reader.ReadFixed(4) == each);
    }
    // The largest datagram accepted is 12 + 1024 = 1036 bytes. One of exactly 12 bytes with the
    // right credentials yields an empty payload, which is still a value and not `nullopt`.
    if (!reader.Ok() || datagram.size() > kCredentialsSize + BroadcastSocket::kMaxPayloadSize) {
        return std::nullopt;
    }
    return datagram.subspan(kCredentialsSize);
}

std::unique_ptr<BroadcastSocket> BroadcastSocket::Open(std::uint16_t port,
                                                       const BroadcastCredentials& credentials) {
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL) return nullptr;
    // Takes ownership at once, so that the destructor closes the socket if a step below fails.
    std::unique_ptr<BroadcastSocket> opened(new BroadcastSocket(socket, credentials));
    const ENetAddress address{ENET_HOST_ANY, port};
    // The options come before the bind, since address reuse has to be set by then to let several
    // sockets share the port.
    const bool ready = enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) == 0 &&
                       enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1) == 0 &&
                       enet_socket_set_option(socket, ENET_SOCKOPT_REUSEADDR, port != 0 ? 1 : 0) == 0 &&
                       enet_socket_bind(socket, &address) == 0;
    return ready ? std::move(opened) : nullptr;
}

BroadcastSocket::~BroadcastSocket() {
    enet_socket_destroy(mSocket);
}

int BroadcastSocket::StartBroadcast(std::uint16_t port, ByteView payload,
                                    std::chrono::milliseconds interval) {
    // Refused before any member changes, so a broadcast already running carries on as it was.
    if (payload.size() > kMaxPayloadSize) return EMSGSIZE;
    mDatagram = EncodeBroadcast(mCredentials, payload);
    mTargetPort = port;
    mInterval = interval;
    mDue = std::chrono::steady_clock::now();
    return 0;
}

void BroadcastSocket::Transmit() {
    const auto now = std::chrono::steady_clock::now();
    // The datagram is empty only until `StartBroadcast` first succeeds; even an empty payload is
    // encoded with its credentials.
    if (mDatagram.empty() || now < mDue) return;
    // Counted from now, not from the missed time, so a late call causes no burst: with an interval
    // of 1000 ms, a send at 2500 makes the next due at 3500.
    mDue = now + mInterval;
    const ENetBuffer buffer{mDatagram.data(), mDatagram.size()};
    for (const enet_uint32 target : Targets()) {
        // A network that refuses this one may take the next.
        const ENetAddress address{target, mTargetPort};
        enet_socket_send(mSocket, &address, &buffer, 1);
    }
}

std::vector<BroadcastSocket::Heard> BroadcastSocket::Receive() {
    std::vector<Heard> heard;
    std::array<std::uint8_t, kCredentialsSize + kMaxPayloadSize> datagram{};
    for (int i = 0; i < kDatagramsPerFrame; ++i) {
        ENetAddress sender{};
        ENetBuffer buffer{datagram.data(), datagram.size()};
        const int size = enet_socket_receive(mSocket, &sender, &buffer, 1);
        // ENet returns 0 when a non-blocking socket has nothing waiting.
        if (size == 0) break;
        if (size < 0) continue;  // Too long for the buffer.
        if (const auto payload = DecodeBroadcast(mCredentials, ByteView(datagram).first(size))) {
            // The payload is copied because the view points into `datagram`, which the next pass
            // overwrites.
            heard.push_back({ToText(sender), Bytes(payload->begin(), payload->end())});
        }
    }
    return heard;
}

}  // namespace engine
