#pragma once

#include <functional>
#include <list>

#include "engine/net/NetCall.h"
#include "engine/net/NetManager.h"
#include "engine/net/SpawnHeader.h"
#include "engine/net/Transport.h"
#include "utility/Engine.h"

namespace brimblet::test {

/// The far end of a real loopback connection to the game in this process, scripted frame by frame. It can
/// play a client or a host, honest or not.
class WirePeer {
public:
    std::unique_ptr<Transport> transport;
    bool connected = false;
    bool dropped = false;
    std::vector<Bytes> received;
    /// Its own player, once the host has spawned one.
    NetId player = NetId::None;

    void Send(const Bytes& frame, Channel channel = Channel::Reliable) const;
    template <FrameKind Kind, class... Args>
    void Call(const NetCall<Kind, Args...>& call, NetId target,
              const std::type_identity_t<Args>&... args) const {
        Send(EncodeFrame(Kind, call.id, target, args...));
    }
    /// Answers the last order to load a scene.
    void ReportReady() const;

    /// The bodies of the frames of that kind, oldest first.
    std::vector<NetReader> Bodies(FrameKind kind) const;
    bool Heard(const Bytes& frame) const;
    template <class... Args>
    bool Heard(const RemoteCall<Args...>& call, NetId target,
               const std::type_identity_t<Args>&... args) const {
        return Heard(EncodeFrame(FrameKind::RemoteCall, call.id, target, args...));
    }

private:
    friend class WirePeers;

    void Pump();
};

/// Runs the world and the scripted peers in turns. Whatever does not happen in time throws.
class WirePeers {
public:
    /// A client that has begun to connect to the host in this process.
    WirePeer& Dial(std::uint32_t version = NetManager::Active()->Version());
    /// A client that has been ordered to load the scene, and has not answered.
    WirePeer& Connect();
    /// A client with a player.
    WirePeer& Join();
    /// A host that `manager` has joined, and whose scene it has loaded.
    WirePeer& HostFor(NetManager& manager);

    /// Steps until `done`, for which the network may need real time.
    void Await(const std::function<bool()>& done);
    /// Enough frames for whatever was sent to be answered, and for changed fields to go out.
    void Settle();

private:
    void Step();

    std::list<WirePeer> mPeers;
};

}  // namespace brimblet::test
