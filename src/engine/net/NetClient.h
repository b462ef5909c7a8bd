#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>

#include "engine/net/BadFrames.h"
#include "engine/net/NetIdentity.h"
#include "engine/net/SpawnHeader.h"
#include "engine/net/Transport.h"

namespace engine {

class NetManager;

/// A player's side of a session. The host's own client has no transport and no objects of its own.
class NetClient {
public:
    NetClient(NetManager& manager, std::unique_ptr<Transport> transport);

    /// Frees the socket; nothing is delivered afterwards.
    void Close();

    /// Holds a frame until `Receive`.
    void Post(ByteView frame) { mInbox.emplace_back(frame.begin(), frame.end()); }
    /// Delivers what has arrived. False once the host is lost.
    bool Receive();
    void Send(ByteView frame, Channel channel = Channel::Reliable);
    void Transmit();

    /// The host has had this peer load the online scene.
    bool HasEntered() const { return mStage != Stage::Joining; }
    void SceneLoaded();

    NetIdentity* Find(NetId id) const;

private:
    enum class Stage { Joining, Loading, Ready };

    void Deliver(ByteView packet);
    bool Dispatch(Frame& frame);
    bool OnScene(NetReader& body);
    bool OnSpawn(NetReader& body);
    bool OnRemove(NetReader& body);
    bool OnCall(Frame& frame);
    bool OnMessage(Frame& frame);

    NetIdentity* TakeSceneObject(const SpawnHeader& header, const NetReader& fields) const;
    NetIdentity* Build(const SpawnHeader& header, const NetReader& fields);

    NetManager& mManager;
    std::unique_ptr<Transport> mTransport;
    std::deque<Bytes> mInbox;
    std::chrono::steady_clock::time_point mSince = std::chrono::steady_clock::now();
    BadFrames mBadFrames;

    Stage mStage = Stage::Joining;
    std::uint32_t mSceneSerial = 0;
    std::map<NetId, Handle<NetIdentity>> mObjects;
    Handle<NetIdentity> mPlayer;
};

}  // namespace engine
