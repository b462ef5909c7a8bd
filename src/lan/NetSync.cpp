/*
 * Carries one player's part of a race between the peers. The Call methods and OnGetNewLevel send
 * commands; the handlers bound in the constructor run them on the host, which either stores the
 * value in a synced field or sends a remote call for the peers to apply to their own hero and
 * monsters. The clock needs no call: the host writes it into syncTimer every frame, and the other
 * peers read it from there.
 */
#include "lan/NetSync.h"

#include <limits>

#include "engine/core/Log.h"
#include "hero/GameProcess.h"
#include "hero/Hero.h"
#include "lan/GameNetManager.h"
#include "lan/RaceCalls.h"
#include "objects/monsters/Monster.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

/// A client's clock that is further than this from the host's jumps to it.
constexpr float kClockTolerance = 0.3f;

/// Null if this peer has no such monster any more.
Monster* FindMonster(NetId id) {
    const SceneObject* object = GameNetManager::Ins->Find(id);
    if (object == nullptr) return nullptr;
    auto* monster = object->Get<Monster>();
    if (monster == nullptr) Log::Error("Dropped the death of {}, which is no monster", object->Name());
    return monster;
}

}  // namespace

NetSync::NetSync()
    : syncTimer(*this, race::IsClock),
      heroSkinOnAuthor(*this, race::IsSkin),
      score(*this, race::IsScore),
      nickNameOnAuthor(*this, race::IsMarkedNickName) {
    Bind(calls::CmdIGetTop, [this](int level, Vec3 portal) { CmdIGetTop(level, portal); });
    Bind(calls::RpcSomeOneGetTop, RpcSomeOneGetTop);
    Bind(calls::CmdMonsterDeath, [this](NetId id) { CmdMonsterDeath(id); });
    Bind(calls::RpcMonsterDeath, RpcMonsterDeath);
    Bind(calls::CmdChangeSkin, [this](int index) { heroSkinOnAuthor.Set(index); });
    Bind(calls::CmdGetScore, [this](int value) { CmdGetScore(value); });
    Bind(calls::CmdSetNickName, [this](const std::string& nickName) { nickNameOnAuthor.Set(nickName); });
}

bool NetSync::isDeath() const {
    return hero && hero->IsDeath();
}

void NetSync::OnSpawned() {
    if (IsLocalPlayer()) Ins = this;
    // Clients follow every player's timer, so a new one must not reach them as 0.
    if (IsServer()) FollowRoundClock();
}

void NetSync::OnStart() {
    hero = Object().Get<Hero>();
    GameNetManager::Ins->AddNetSync(*this);
    // Cut first and marked second, so a full-length name keeps its mark and an empty one travels
    // as "*".
    if (IsLocalPlayer()) CallCmdSetNickName(race::LimitNickName(Archive::NetNickName()) + race::kNickNameEnd);
}

void NetSync::OnFrame() {
    FollowRoundClock();
}

void NetSync::OnDestroy() {
    if (GameNetManager::Ins) GameNetManager::Ins->RemoveNetSync(*this);
}

void NetSync::FollowRoundClock() {
    if (!GameProcess::Ins) return;
    float& roundTime = GameProcess::Ins->Time;
    if (IsServer()) {
        syncTimer.Set(roundTime);
    } else if (std::abs(roundTime - syncTimer.Get()) > kClockTolerance) {
        // A client at 12.0 keeps its own time when the host's says 12.2, and jumps when it says
        // 12.5.
        roundTime = syncTimer.Get();
    }
}

void NetSync::OnGetNewLevel(int level, Vec3 portalPosition) {
    // RpcSomeOneGetTop has noted the level this hero was dragged to, so arriving there is neither
    // reported nor scored.
    if (NetGameProcess::singleton->lastDragLevel >= level) return;
    Send(calls::CmdIGetTop, level, portalPosition);

    GameNetManager& manager = *GameNetManager::Ins;
    // The award goes to the front of the list, so the order has to be current before the test.
    manager.SortNetSyncArrayRightNow();
    if (!manager.netSyncList.empty() && manager.netSyncList.front() == this)
        CallCmdGetScore(race::kLevelScore);
}

void NetSync::CallCmdChangeSkin(int index) {
    Send(calls::CmdChangeSkin, index);
}

void NetSync::CallCmdGetScore(int value) {
    Send(calls::CmdGetScore, value);
}

void NetSync::CallCmdSetNickName(const std::string& nickName) {
    Send(calls::CmdSetNickName, nickName);
}

void NetSync::CallCmdMonsterDeath(NetId id) {
    Send(calls::CmdMonsterDeath, id);
}

void NetSync::CmdIGetTop(int level, Vec3 portalPosition) {
    NetGameProcess& state = *NetGameProcess::singleton;
    // A level is entered over the top line of the block below it.
    if (level > state.buildLevel)
        return Log::Error("Dropped a report of level {}, which nobody can reach", level);

    lastPortalPosition = portalPosition;
    if (portalPosition.y > state.highestPortal.y) state.highestPortal = portalPosition;
    Send(calls::RpcSomeOneGetTop, level, portalPosition);
}

void NetSync::RpcSomeOneGetTop(int level, Vec3 portalPosition) {
    NetGameProcess& state = *NetGameProcess::singleton;
    // Drops the call on peers whose hero is already at this level or above, so nobody is pulled
    // down.
    if (!Hero::Ins || state.heroCurrentLevel >= level) return;
    // Noted before the move, so that OnGetNewLevel finds it however soon the hero enters the
    // level.
    state.lastDragLevel = level;
    Hero::Ins->PortalTo(portalPosition);
}

void NetSync::CmdMonsterDeath(NetId id) {
    if (FindMonster(id) != nullptr) Send(calls::RpcMonsterDeath, id);
}

void NetSync::RpcMonsterDeath(NetId id) {
    if (Monster* monster = FindMonster(id)) monster->Death(false);
}

void NetSync::CmdGetScore(int value) {
    // Stops at the largest int instead of overflowing: with 2147483000 points and 1000 more, the
    // old score is first lowered to 2147482647 and the sum is 2147483647.
    score.Set(std::min(score.Get(), std::numeric_limits<int>::max() - value) + value);
}

}  // namespace brimblet
