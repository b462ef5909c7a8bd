#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/net/NetConnection.h"
#include "engine/net/NetIdentity.h"
#include "engine/net/SpawnHeader.h"
#include "engine/net/Transport.h"

namespace engine {

class NetManager;

/// The host's side of a session: its connections, and the objects that they are told of.
class NetServer {
public:
    NetServer(NetManager& manager, std::unique_ptr<Transport> transport);

    /// Connects the host's own client, to which `outlet` leads.
    void ConnectSelf(NetConnection::Outlet outlet);
    /// Ends every connection and frees the port.
    void Close();

    /// Handles one event of the transport; false if there was none.
    bool ReceiveOne();
    /// Handles an event as if the transport had reported it.
    void Process(const Transport::Event& event);
    /// Gives objects and a player to the connections that have loaded, and drops those that take too long.
    void SeatConnections();
    /// Sends removals and changed fields, and whatever else is queued.
    void Transmit();

    void ChangeScene(std::string_view scene);
    void SceneLoaded();

    void Spawn(NetIdentity& identity, SpawnHeader::Source source, std::uint32_t index);
    NetIdentity* Find(NetId id) const;

    void RunOwnCommand(ByteView frame);
    void SendToReady(ByteView frame) const;
    /// To every ready connection but the host's own and `except`.
    void SendToOthers(ByteView frame, Channel channel = Channel::Reliable,
                      const NetConnection* except = nullptr) const;

private:
    static constexpr Transport::Peer kSelf = -1;

    struct Spawned {
        Handle<NetIdentity> identity;
        SpawnHeader::Source source;
        std::uint32_t index;
    };

    void Connect(Transport::Peer peer, NetConnection::Outlet outlet);
    void Disconnect(Transport::Peer peer);
    void OrderLoad(NetConnection& connection) const;
    void Seat(Transport::Peer peer, NetConnection& connection);
    void AddPlayer(NetConnection& connection, bool own);
    static void SendSpawn(const Spawned& spawned, const NetConnection& connection);

    void Receive(Transport::Peer peer, ByteView packet);
    bool OnReady(NetConnection& sender, NetReader& body) const;
    bool OnCall(NetConnection& sender, Frame& frame) const;
    bool OnPose(const NetConnection& sender, NetReader& body, ByteView packet) const;

    NetManager& mManager;
    std::unique_ptr<Transport> mTransport;
    /// Shared, because a handler may end the connection that it was called for.
    std::map<Transport::Peer, std::shared_ptr<NetConnection>> mConnections;
    std::map<NetId, Spawned> mObjects;
    std::uint32_t mLastId = 0;

    std::string mScene;
    /// Counts scene changes, so that a late report of an earlier load is not taken for this one.
    std::uint32_t mSceneSerial = 0;
    bool mSceneLoaded = false;
};

}  // namespace engine
