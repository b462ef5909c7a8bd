/*
 * Keeps the host's connections and spawned objects and tells the clients about them. A connection
 * goes from Loading to Loaded when its Ready frame names the current scene serial, and
 * `SeatConnections` makes it Ready, sends the existing objects and adds its player. From then on
 * `Spawn` and `Transmit` send it new objects, changes and removals, while `Receive` takes its
 * calls and poses. The host's own connection, `kSelf`, shares the host's world, so scene orders,
 * spawns and updates skip it.
 */
#include "engine/net/NetServer.h"

#include <algorithm>

#include "engine/net/NetManager.h"
#include "engine/net/NetTransform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Source = SpawnHeader::Source;
using std::chrono::steady_clock;

/// A tenth of a second.
constexpr int kFramesPerUpdate = 6;
constexpr int kFramesPerSecond = 60;
/// Every peer pays for each call that is relayed. A game's busiest second stays well below this.
constexpr int kMostCallsPerSecond = 600;

}  // namespace

NetServer::NetServer(NetManager& manager, std::unique_ptr<Transport> transport)
    : mManager(manager), mTransport(std::move(transport)) {}

void NetServer::ConnectSelf(NetConnection::Outlet outlet) {
    Connect(kSelf, std::move(outlet));
}

void NetServer::Close() {
    mTransport->Flush();
    while (!mConnections.empty()) Disconnect(mConnections.begin()->first);
    mObjects.clear();
    // Last, because `Disconnect` still uses the transport.
    mTransport.reset();
}

bool NetServer::ReceiveOne() {
    const auto event = mTransport ? mTransport->Poll() : std::nullopt;
    if (event) Process(*event);
    return event.has_value();
}

void NetServer::Process(const Transport::Event& event) {
    switch (event.type) {
        case Transport::Event::Type::Connected:
            // The outlet holds a plain `this`. `Close` marks the connections Closed, after which
            // `Send` no longer calls it.
            Connect(event.peer, [this, peer = event.peer](ByteView frame, Channel channel) {
                mTransport->Send(peer, frame, channel);
            });
            break;
        case Transport::Event::Type::Received: Receive(event.peer, event.packet); break;
        case Transport::Event::Type::Disconnected: Disconnect(event.peer); break;
    }
}

void NetServer::Connect(Transport::Peer peer, NetConnection::Outlet outlet) {
    const auto connection = std::make_shared<NetConnection>(std::move(outlet));
    mConnections[peer] = connection;
    mManager.OnServerConnect(*connection);
    if (peer != kSelf) OrderLoad(*connection);
}

void NetServer::Disconnect(Transport::Peer peer) {
    // Taken out of the map first, so a nested call for the same peer finds nothing, while the node
    // keeps the connection alive to the end.
    const auto node = mConnections.extract(peer);
    if (!node) return;
    NetConnection& connection = *node.mapped();
    if (peer != kSelf) mTransport->Disconnect(peer);
    connection.mStage = NetConnection::Stage::Closed;
    // In a running session, `Transmit` sends the Remove frame once the object's handle is empty.
    if (connection.mPlayer) connection.mPlayer->Object().Destroy();
    mManager.OnServerDisconnect(connection);
}

void NetServer::ChangeScene(std::string_view scene) {
    World::LoadScene(scene);
    mScene = scene;
    ++mSceneSerial;
    mSceneLoaded = false;
    // No Remove frames are needed, since clients clear their own table on the Scene frame.
    mObjects.clear();
    for (const auto& [peer, connection] : mConnections) {
        if (peer == kSelf) {
            // Has no load of its own to report; it waits only for `mSceneLoaded`.
            connection->mStage = NetConnection::Stage::Loaded;
        } else {
            OrderLoad(*connection);
        }
    }
}

void NetServer::OrderLoad(NetConnection& connection) const {
    connection.mStage = NetConnection::Stage::Loading;
    connection.mLoadingSince = steady_clock::now();
    connection.Send(EncodeFrame(FrameKind::Scene, mSceneSerial, mScene));
}

void NetServer::SceneLoaded() {
    mSceneLoaded = true;
    for (NetIdentity* identity : World::FindAll<NetIdentity>()) {
        // The key goes out as the index by which a client finds its own copy in the scene.
        if (identity->sceneKey != 0) Spawn(*identity, Source::Scene, identity->sceneKey);
    }
}

void NetServer::SeatConnections() {
    const auto due = [this](const auto& entry) {
        const NetConnection& connection = *entry.second;
        // A client may finish loading before the host. It is then held back until the host's scene
        // objects have their ids.
        if (connection.mStage == NetConnection::Stage::Loaded) return mSceneLoaded;
        return connection.mStage == NetConnection::Stage::Loading &&
               steady_clock::now() - connection.mLoadingSince > mManager.readyTimeout;
    };
    // Searched anew each time: seating one connection may end others.
    for (;;) {
        const auto found = std::find_if(mConnections.begin(), mConnections.end(), due);
        if (found == mConnections.end()) return;
        // Copied, so the connection outlives a hook that removes its entry from the map.
        const auto [peer, connection] = *found;
        if (connection->mStage == NetConnection::Stage::Loaded && mManager.OnServerReady(*connection)) {
            Seat(peer, *connection);
        } else {
            Disconnect(peer);
        }
    }
}

void NetServer::Seat(Transport::Peer peer, NetConnection& connection) {
    // Ready before `AddPlayer`, whose `Spawn` sends to ready connections only. The loop below runs
    // before the player is in `mObjects`, so the client gets it once.
    connection.mStage = NetConnection::Stage::Ready;
    if (peer != kSelf) {
        for (const auto& [id, spawned] : mObjects) SendSpawn(spawned, connection);
    }
    AddPlayer(connection, peer == kSelf);
    mManager.OnServerAddPlayer(connection);
}

void NetServer::AddPlayer(NetConnection& connection, bool own) {
    World::Assemble([&] {
        connection.mPlayer = engine::Spawn(mManager.playerPrefab, {mManager.playerStart}).Get<NetIdentity>();
        connection.mPlayer->mIsServer = true;
        connection.mPlayer->mIsLocalPlayer = own;
        connection.mPlayer->mOwner = connection;
    });
    // Stored as another's player. `SendSpawn` turns that into OwnPlayer for the owner, so `mOwner`
    // must be set by now.
    Spawn(*connection.mPlayer, Source::OtherPlayer, 0);
}

void NetServer::Spawn(NetIdentity& identity, Source source, std::uint32_t index) {
    // `ChangeScene` does not reset the count, so a late pose with an id from the last scene finds
    // no object.
    identity.mId = static_cast<NetId>(++mLastId);
    identity.mIsServer = true;
    const Spawned spawned{identity, source, index};
    mObjects.emplace(identity.mId, spawned);
    identity.AnnounceSpawn();
    // The spawn data below holds all fields, with what `OnSpawned` set, so the marks would only
    // repeat them in the next update.
    identity.ForgetChanges();
    for (const auto& [peer, connection] : mConnections) {
        if (peer != kSelf && connection->IsReady()) SendSpawn(spawned, *connection);
    }
}

void NetServer::SendSpawn(const Spawned& spawned, const NetConnection& connection) {
    const NetIdentity* identity = spawned.identity.Get();
    if (identity == nullptr || identity->mIsLeaving) return;
    const Transform& transform = identity->Object().GetTransform();
    const Source source = identity->Owner() == &connection ? Source::OwnPlayer : spawned.source;
    NetWriter writer;
    writer.Write(
        SpawnHeader{identity->Id(), source, spawned.index, transform.Position(), transform.Angles()});
    identity->WriteFields(writer, NetIdentity::Part::Initial);
    connection.Send(writer.ToFrame(FrameKind::Spawn));
}

NetIdentity* NetServer::Find(NetId id) const {
    const auto found = mObjects.find(id);
    return found != mObjects.end() ? found->second.identity.Get() : nullptr;
}

void NetServer::Transmit() {
    if (Clock::Frame() % kFramesPerSecond == 0) {
        for (const auto& [peer, connection] : mConnections) connection->mCalls = 0;
    }
    const bool updatesDue = Clock::Frame() % kFramesPerUpdate == 0;
    for (auto each = mObjects.begin(); each != mObjects.end();) {
        NetIdentity* identity = each->second.identity.Get();
        // An emptied handle is the sign that the object was destroyed. This is checked each frame,
        // not just when updates are due.
        if (identity == nullptr) {
            SendToOthers(EncodeFrame(FrameKind::Remove, each->first));
            each = mObjects.erase(each);
            continue;
        }
        if (updatesDue && identity->HasChanges()) {
            NetWriter writer;
            writer.Write(identity->Id());
            identity->WriteFields(writer, NetIdentity::Part::Delta);
            // Marks gather over the six frames between updates, so a field changed three times
            // goes out once.
            identity->ForgetChanges();
            SendToOthers(writer.ToFrame(FrameKind::Update));
        }
        ++each;
    }
    mTransport->Flush();
}

void NetServer::SendToReady(ByteView frame) const {
    for (const auto& [peer, connection] : mConnections) {
        if (connection->IsReady()) connection->Send(frame);
    }
}

void NetServer::SendToOthers(ByteView frame, Channel channel, const NetConnection* except) const {
    for (const auto& [peer, connection] : mConnections) {
        if (peer == kSelf || connection.get() == except || !connection->IsReady()) continue;
        connection->Send(frame, channel);
    }
}

void NetServer::RunOwnCommand(ByteView frame) {
    // Takes the path of a client's packet, so the ownership check in `NetIdentity::Receive` holds
    // for the host's player too.
    Receive(kSelf, frame);
}

void NetServer::Receive(Transport::Peer peer, ByteView packet) {
    const auto found = mConnections.find(peer);
    if (found == mConnections.end()) return;
    // Shared, because a handler may disconnect the sender, which is still used below.
    const std::shared_ptr<NetConnection> sender = found->second;
    auto frame = DecodeFrame(packet);
    const auto dispatch = [&] {
        switch (frame->kind) {
            case FrameKind::Ready: return OnReady(*sender, frame->body);
            case FrameKind::Pose: return OnPose(*sender, frame->body, packet);
            case FrameKind::Command:
            case FrameKind::RemoteCall: return OnCall(*sender, *frame);
            default: return false;
        }
    };
    if (!frame || !dispatch()) sender->mBadFrames.Note(frame);
    // The 601st call of a count is still handled before the link ends. The host's own calls have
    // no limit.
    if (peer != kSelf && sender->mCalls > kMostCallsPerSecond) {
        Log::Error("Dropped a peer that sends too many calls");
        Disconnect(peer);
    }
}

bool NetServer::OnReady(NetConnection& sender, NetReader& body) const {
    const auto serial = body.Next<std::uint32_t>();
    if (!body.Complete()) return false;
    // With serial 5 current, a Ready for 4 is legal but changes nothing; the client still owes one
    // for 5.
    if (serial == mSceneSerial && sender.mStage == NetConnection::Stage::Loading) {
        sender.mStage = NetConnection::Stage::Loaded;
    }
    return true;
}

bool NetServer::OnCall(NetConnection& sender, Frame& frame) const {
    // Counted before any check, so stale and malformed calls use up the limit too.
    ++sender.mCalls;
    const auto callId = frame.body.Next<std::uint32_t>();
    NetIdentity* target = Find(frame.body.Next<NetId>());
    // An honest call can cross the removal of its object, or a change of scene.
    if (target == nullptr || !sender.IsReady()) return frame.body.Ok();
    return target->Receive(frame.kind, callId, frame.body, &sender);
}

bool NetServer::OnPose(const NetConnection& sender, NetReader& body, ByteView packet) const {
    const NetIdentity* target = Find(body.Next<NetId>());
    if (target == nullptr) return body.Ok();
    // Ownership is tested first, so a pose from anyone but the owner does not reach the object.
    if (target->Owner() != &sender || !NetTransform::Receive(*target, body)) return false;
    // The packet is relayed as it came, without encoding it again. The sender is left out, as the
    // pose is its own.
    SendToOthers(packet, Channel::Unreliable, &sender);
    return true;
}

}  // namespace engine
