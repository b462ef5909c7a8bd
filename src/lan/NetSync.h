#pragma once

#include <string>

#include "engine/net/Synced.h"
#include "lan/NetGameProcess.h"

namespace brimblet {

class Hero;

/// A race player's clock, skin, score and nickname, and the rules of reaching a level.
class NetSync : public NetBehaviour {
public:
    /// This peer's own player; empty before it is spawned and after it has gone.
    static inline Handle<NetSync> Ins;

    /// The host's round clock.
    Synced<float> syncTimer;
    Synced<int> heroSkinOnAuthor;
    Synced<int> score;
    /// Ends in "*", so that an empty name differs from one that has not arrived.
    Synced<std::string> nickNameOnAuthor;

    Handle<Hero> hero;
    /// On the host: the portal that this player reported last.
    Vec3 lastPortalPosition = NetGameProcess::kFirstPortal;

    NetSync();

    bool isDeath() const;
    Vec3 heroPosition() const { return Object().Position(); }

    /// This peer's hero entered `level`: unless it was dragged there, it drags the others and may score.
    void OnGetNewLevel(int level, Vec3 portalPosition);

    void CallCmdChangeSkin(int index);
    void CallCmdGetScore(int value);
    void CallCmdSetNickName(const std::string& nickName);
    void CallCmdMonsterDeath(NetId id);

private:
    void OnSpawned() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void FollowRoundClock();

    void CmdIGetTop(int level, Vec3 portalPosition);
    static void RpcSomeOneGetTop(int level, Vec3 portalPosition);
    void CmdMonsterDeath(NetId id);
    static void RpcMonsterDeath(NetId id);
    void CmdGetScore(int value);
};

}  // namespace brimblet
