#pragma once

#include "engine/net/NetBehaviour.h"
#include "utility/Engine.h"

namespace engine {
class CircleCollider;
}

namespace brimblet {

class Hero;

/// On another player's hero: when it and the local hero have got into each other, as at the start and behind
/// a portal, it stops being solid and eases the local hero aside until the two are clear.
///
/// Physics cannot part them. Each peer would push its own hero the same way, out of a copy that follows a
/// moment later, and so drive both into the floor or up the shaft.
class RivalSpacing final : public NetBehaviour {
private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Handle<Hero> mRival;
    Handle<CircleCollider> mCollider;
};

}  // namespace brimblet
