#pragma once

#include <optional>

#include "engine/net/Synced.h"
#include "utility/Countdown.h"
#include "utility/Engine.h"

namespace brimblet {

class Monster;

/// All that the peers of a race share about a monster: whom it chases, and that it has died. Each peer
/// moves its own copy.
class NetMonsterSync : public NetBehaviour {
public:
    /// Where the host's pick of the living heroes is; far off to the left when there is none.
    Synced<Vec3> heroPositon{*this};

    void NetworkheroPositon(Vec3 position) { heroPositon.Set(position); }
    std::optional<Vec3> Target() const;
    /// Has the host kill every other copy.
    void SyncDeath() const;

private:
    void OnWake() override;
    void OnSpawned() override;
    void OnFrame() override;

    Handle<Monster> monster;
    Countdown countdown{1.0f};
    Handle<Transform> targetTransform;
};

}  // namespace brimblet
