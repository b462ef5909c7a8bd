/*
 * Applies what the host sends to this peer's world. Packets come from the inbox or the transport,
 * are decoded and dispatched by frame kind, and a handler's false gets the frame noted in
 * `mBadFrames`. A Scene frame moves the stage to Loading and `SceneLoaded` moves it to Ready,
 * before which spawns are refused. A spawn enters its object in `mObjects` under the host's id,
 * where later updates, poses and removals look it up.
 */
#include "engine/net/NetClient.h"

#include "engine/net/NetManager.h"
#include "engine/net/NetTransform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Source = SpawnHeader::Source;

/// Far more than a host has reason to keep alive at once.
constexpr std::size_t kMaxObjects = 2048;

}  // namespace

NetClient::NetClient(NetManager& manager, std::unique_ptr<Transport> transport)
    : mManager(manager), mTransport(std::move(transport)) {}

void NetClient::Close() {
    mTransport.reset();
    mInbox.clear();
}

bool NetClient::Receive() {
    while (!mInbox.empty()) {
        // Moved out before delivery, because a handler may post another frame or close the client
        // and so change the inbox. The loop also delivers frames posted meanwhile.
        const Bytes packet = std::move(mInbox.front());
        mInbox.pop_front();
        Deliver(packet);
    }
    // Tests `mTransport` on each pass, since a delivered frame may lead to `Close`.
    for (int i = 0; mTransport && i < Transport::kEventsPerFrame; ++i) {
        const auto event = mTransport->Poll();
        if (!event) break;
        if (event->type == Transport::Event::Type::Disconnected) return false;
        if (event->type == Transport::Event::Type::Received) Deliver(event->packet);
    }
    // Without a transport there is no deadline, which covers the host's own client and one closed
    // during delivery. Otherwise the first Scene frame must come within `readyTimeout` of
    // construction.
    return !mTransport || HasEntered() || std::chrono::steady_clock::now() - mSince < mManager.readyTimeout;
}

void NetClient::Send(ByteView frame, Channel channel) {
    if (mTransport) mTransport->Send(Transport::kHost, frame, channel);
}

void NetClient::Transmit() {
    if (mTransport) mTransport->Flush();
}

void NetClient::SceneLoaded() {
    if (mStage != Stage::Loading) return;
    mStage = Stage::Ready;
    // Echoes the serial so that the host can tell this load from one it ordered earlier.
    Send(EncodeFrame(FrameKind::Ready, mSceneSerial));
}

NetIdentity* NetClient::Find(NetId id) const {
    const auto found = mObjects.find(id);
    return found != mObjects.end() ? found->second.Get() : nullptr;
}

void NetClient::Deliver(ByteView packet) {
    auto frame = DecodeFrame(packet);
    if (!frame || !Dispatch(*frame)) mBadFrames.Note(frame);
}

bool NetClient::Dispatch(Frame& frame) {
    NetReader& body = frame.body;
    switch (frame.kind) {
        case FrameKind::Scene: return OnScene(body);
        case FrameKind::Spawn: return OnSpawn(body);
        case FrameKind::Remove: return OnRemove(body);
        case FrameKind::Command:
        case FrameKind::RemoteCall: return OnCall(frame);
        case FrameKind::Update:
        case FrameKind::Pose: {
            // This peer may have destroyed its copy already, and a pose may overtake the spawn.
            NetIdentity* target = Find(body.Next<NetId>());
            // Only the id has to be readable here. The rest stays unread, so `Complete` would
            // wrongly fail.
            if (target == nullptr) return body.Ok();
            return frame.kind == FrameKind::Pose ? NetTransform::Receive(*target, body)
                                                 : target->ReadFields(body, NetIdentity::Part::Delta);
        }
        default: return OnMessage(frame);
    }
}

bool NetClient::OnScene(NetReader& body) {
    const auto serial = body.Next<std::uint32_t>();
    const auto scene = body.Next<std::string>();
    if (!body.Complete() || scene != mManager.onlineScene) return false;
    mSceneSerial = serial;
    mStage = Stage::Loading;
    mObjects.clear();
    World::LoadScene(scene);
    return true;
}

bool NetClient::OnSpawn(NetReader& body) {
    const auto header = body.Next<SpawnHeader>();
    if (!body.Ok() || mStage != Stage::Ready) return false;
    // Entries count until a Remove or Scene frame clears them, even if the local copy is gone.
    // With 2048 of them the next spawn is refused.
    if (mObjects.contains(header.id) || mObjects.size() >= kMaxObjects) return false;
    NetIdentity* identity =
        header.source == Source::Scene ? TakeSceneObject(header, body) : Build(header, body);
    if (identity == nullptr) return false;
    identity->mId = header.id;
    // Entered before the announcement, so that `OnSpawned` can already find the object by its id.
    mObjects.emplace(header.id, identity);
    identity->AnnounceSpawn();
    return true;
}

NetIdentity* NetClient::TakeSceneObject(const SpawnHeader& header, const NetReader& fields) const {
    for (NetIdentity* identity : World::FindAll<NetIdentity>()) {
        // Key 0 matches nothing, and an object that has an id is passed over, so two spawns cannot
        // claim it.
        if (header.index == 0 || identity->sceneKey != header.index || identity->Id() != NetId::None)
            continue;
        return identity->ReadFields(fields, NetIdentity::Part::Initial) ? identity : nullptr;
    }
    return nullptr;
}

NetIdentity* NetClient::Build(const SpawnHeader& header, const NetReader& fields) {
    const bool isPlayer = header.source != Source::Prefab;
    const bool isOwn = header.source == Source::OwnPlayer;
    // The index counts only for prefabs: with 3 listed, 2 is the last accepted. A second own
    // player is refused while the first exists.
    if ((!isPlayer && header.index >= mManager.spawnPrefabs.size()) || (isOwn && mPlayer)) return nullptr;

    NetIdentity* built = nullptr;
    World::Assemble([&] {
        const Template& source = isPlayer ? mManager.playerPrefab : mManager.spawnPrefabs[header.index];
        SceneObject& object = Spawn(source, {header.position, header.angles});
        Handle<NetIdentity> identity = object.Get<NetIdentity>();
        identity->mIsLocalPlayer = isOwn;
        // Only the object knows what its fields look like. If they are bad, it goes without ever waking.
        if (identity->ReadFields(fields, NetIdentity::Part::Initial)) {
            built = identity.Get();
        } else {
            object.SetActive(false).Destroy();
        }
    });
    if (isOwn) mPlayer = built;
    return built;
}

bool NetClient::OnRemove(NetReader& body) {
    const auto id = body.Next<NetId>();
    if (!body.Complete()) return false;
    const NetIdentity* identity = Find(id);
    // A copy marked as leaving is left to destroy itself, but its id is dropped either way.
    if (identity != nullptr && !identity->mIsLeaving) identity->Object().Destroy();
    mObjects.erase(id);
    return true;
}

bool NetClient::OnCall(Frame& frame) {
    const auto callId = frame.body.Next<std::uint32_t>();
    // Asked of the manager, because on the host the objects are in the server's table and not in
    // this one.
    const SceneObject* target = mManager.Find(frame.body.Next<NetId>());
    if (target == nullptr) return frame.body.Ok();
    return target->Get<NetIdentity>()->Receive(frame.kind, callId, frame.body, nullptr);
}

bool NetClient::OnMessage(Frame& frame) {
    const auto found = mManager.mHandlers.find(frame.kind);
    if (found == mManager.mHandlers.end()) return false;
    // A copy, because the handler may end the session and its handlers with it.
    const auto handler = found->second;
    return handler(frame.body);
}

}  // namespace engine
