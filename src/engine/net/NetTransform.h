#pragma once

#include "engine/net/NetBehaviour.h"
#include "engine/net/PoseTrack.h"

namespace engine {

/// Makes the other peers' copies of a player's object follow the one on that player's device.
class NetTransform : public NetBehaviour {
public:
    /// The object, such as a spinning body, whose turn about z is followed too. Optional.
    Handle<SceneObject> turning;

    /// Takes the pose of a frame whose object id has been read; false if it is bad.
    static bool Receive(const NetIdentity& identity, NetReader& reader);

private:
    void OnFrame() override;
    void OnLateFrame() override;

    PoseTrack mTrack;
};

}  // namespace engine
