#pragma once

#include "lan/monsters/NetMonsterSync.h"
#include "objects/monsters/Flyer.h"
#include "objects/monsters/Walker.h"

namespace brimblet {

/// A monster kind as it is in a race: beside a `NetMonsterSync`, which names its target and relays its death.
template <class Kind>
class RaceTwin : public Kind {
public:
    using SoloKind = Kind;

protected:
    NetMonsterSync& sync() const {
        if (!_sync) _sync = this->Object().template Get<NetMonsterSync>();
        return *_sync;
    }

private:
    std::optional<Vec3> ChaseTarget() const override { return sync().Target(); }
    void RelayDeath() override { sync().SyncDeath(); }

    mutable Handle<NetMonsterSync> _sync;
};

class NetMonster_WalkAround final : public RaceTwin<Monster_WalkAround> {};
/// Every peer drops a bomb of its own.
class NetMonster_Boom final : public RaceTwin<Monster_Boom> {};
class NetMonster_Rush final : public RaceTwin<Monster_Rush> {};
class NetMonster_AirGhost final : public RaceTwin<Monster_AirGhost> {};

/// Only the host makes the small ghost, for everyone.
class NetMonster_AirGhostBigger final : public RaceTwin<Monster_AirGhostBigger> {
private:
    void LeaveSmallGhost() override;
};

}  // namespace brimblet
