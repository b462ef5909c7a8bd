/*
 * Speaks the game's network protocol from the other end of a loopback connection, on the same
 * thread as the game. `WirePeers::Step` runs one frame of the world and then lets each peer take
 * in what has arrived, so nothing moves unless someone steps. Received packets are kept whole, and
 * the questions about them search that list from the start each time.
 */
#include "support/WirePeer.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/net/NetSettings.h"
#include "engine/scene/World.h"

namespace brimblet::test {

using namespace std::chrono_literals;

void WirePeer::Send(const Bytes& frame, Channel channel) const {
    transport->Send(Transport::kHost, frame, channel);
    transport->Flush();
}

// Sends back the number that opens the latest Scene frame, so one must have arrived before, as
// `Connect` makes sure.
void WirePeer::ReportReady() const {
    Send(EncodeFrame(FrameKind::Ready, Bodies(FrameKind::Scene).back().Next<std::uint32_t>()));
}

std::vector<NetReader> WirePeer::Bodies(FrameKind kind) const {
    std::vector<NetReader> bodies;
    for (const Bytes& packet : received) {
        if (const Frame frame = DecodeFrame(packet).value(); frame.kind == kind) bodies.push_back(frame.body);
    }
    return bodies;
}

bool WirePeer::Heard(const Bytes& frame) const {
    return std::find(received.begin(), received.end(), frame) != received.end();
}

void WirePeer::Pump() {
    while (auto event = transport ? transport->Poll() : std::nullopt) {
        // Both flags stay set once they are: a peer that was dropped still counts as having
        // connected.
        connected = connected || event->type == Transport::Event::Type::Connected;
        dropped = dropped || event->type == Transport::Event::Type::Disconnected;
        if (event->type != Transport::Event::Type::Received) continue;
        // The header is read before the packet is moved into `received` below.
        if (Frame frame = DecodeFrame(event->packet).value(); frame.kind == FrameKind::Spawn) {
            const auto header = frame.body.Next<SpawnHeader>();
            if (header.source == SpawnHeader::Source::OwnPlayer) player = header.id;
        }
        received.push_back(std::move(event->packet));
    }
}

// The peers live in a list, so this reference stays valid when more are added.
WirePeer& WirePeers::Dial(std::uint32_t version) {
    WirePeer& peer = mPeers.emplace_back();
    peer.transport = Transport::Dial("127.0.0.1", NetSettings::Current().sessionPort.value(), version);
    return peer;
}

WirePeer& WirePeers::Connect() {
    WirePeer& peer = Dial();
    Await([&peer] { return !peer.Bodies(FrameKind::Scene).empty(); });
    return peer;
}

WirePeer& WirePeers::Join() {
    WirePeer& peer = Connect();
    peer.ReportReady();
    Await([&peer] { return peer.player != NetId::None; });
    return peer;
}

// The order matters: the listener is there before the manager dials, and the scene is ordered only
// once the connection stands.
WirePeer& WirePeers::HostFor(NetManager& manager) {
    WirePeer& host = mPeers.emplace_back();
    host.transport = Transport::Listen(NetSettings::Current().sessionPort.value(), manager.Version());
    manager.networkAddress = "127.0.0.1";
    manager.StartClient();
    Await([&host] { return host.connected; });
    host.Send(EncodeFrame(FrameKind::Scene, 1, manager.onlineScene));
    Await([&host] { return !host.Bodies(FrameKind::Ready).empty(); });
    return host;
}

// The condition is tested before the first step, so one that already holds runs no frame. The
// limit is 30 seconds of real time, not of game time.
void WirePeers::Await(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        Step();
    }
}

void WirePeers::Settle() {
    for (int frame = 0; frame < 12; ++frame) Step();
}

void WirePeers::Step() {
    World::RunFrame();
    // Frames alone would pass faster than the sockets deliver.
    std::this_thread::sleep_for(1ms);
    for (WirePeer& peer : mPeers) peer.Pump();
}

}  // namespace brimblet::test
