#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/Wire.h"
#include "engine/scene/Component.h"

namespace engine {

class NetBehaviour;
class NetConnection;
class NetReader;
class NetWriter;

/// Makes an object one that exists on every peer. A player's object, and any copy on a client, knows its
/// role before it wakes. Destroying the host's copy removes them all.
class NetIdentity : public Component {
public:
    /// An object that a scene builds on every peer has a number of its own here; 0 on templates.
    std::uint32_t sceneKey = 0;

    /// `None` until the object is spawned.
    NetId Id() const { return mId; }
    /// This is the host's copy.
    bool IsServer() const { return mIsServer; }
    /// This is the object of the player at this device.
    bool IsLocalPlayer() const { return mIsLocalPlayer; }
    /// On the host, the connection whose player this is; otherwise null.
    NetConnection* Owner() const { return mOwner.Get(); }

    /// Promises that this copy will soon destroy itself. On a client it then outlasts the host's; on the host
    /// it is no longer given to those who join.
    void MarkLeaving() { mIsLeaving = true; }

private:
    friend class NetBehaviour;
    friend class NetClient;
    friend class NetServer;

    /// An initial part holds every synchronised field; a delta part a mask and the fields that changed.
    enum class Part { Initial, Delta };

    void WriteFields(NetWriter& writer, Part part) const;
    /// Applies all of `reader` or, returning false, none of it.
    bool ReadFields(NetReader reader, Part part);
    bool HasChanges() const;
    void ForgetChanges();

    /// Runs a received call; false if it is bad. `sender` is null for a frame from the host.
    bool Receive(FrameKind kind, std::uint32_t callId, NetReader& arguments, const NetConnection* sender);
    void AnnounceSpawn();
    const std::vector<NetBehaviour*>& Behaviours() const;

    NetId mId = NetId::None;
    bool mIsServer = false;
    bool mIsLocalPlayer = false;
    bool mIsLeaving = false;
    Handle<NetConnection> mOwner;
    mutable std::vector<NetBehaviour*> mBehaviours;
};

}  // namespace engine
