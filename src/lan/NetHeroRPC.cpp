/*
 * Mirrors a hero's events on the other peers. The owner sends a command, the server answers it
 * with the matching remote call, and the copies of the hero apply it; death, shield and super mode
 * calls skip the owner's copy. A joining client also asks once for the state of the race, and may
 * be moved up and start out dead.
 */
#include "lan/NetHeroRPC.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "lan/GameNetManager.h"
#include "lan/NetSync.h"
#include "lan/RaceCalls.h"

namespace brimblet {
namespace {

/// A portal above this means that the race is under way: a joiner watches until the next portal revives it.
constexpr float kLateJoinHeight = 10.0f;

}  // namespace

NetHeroRPC::NetHeroRPC() {
    // Pairs a command with its remote call: the first handler passes the event on, the second
    // applies it. `call` is captured by reference, so it must outlive this object.
    const auto relay = [this](const Command<>& command, const RemoteCall<>& call,
                              void (NetHeroRPC::*body)()) {
        Bind(command, [this, &call] { Send(call); });
        Bind(call, [this, body] { (this->*body)(); });
    };
    relay(calls::CmdClientDeath, calls::RpcDeath, &NetHeroRPC::RpcDeath);
    relay(calls::CmdClientResetStateToAlive, calls::RpcResetStateToAlive, &NetHeroRPC::RpcResetStateToAlive);
    relay(calls::CmdSetHeroDeathWithoutEffect, calls::RpcSetHeroDeathWithoutEffect,
          &NetHeroRPC::RpcSetHeroDeathWithoutEffect);
    relay(calls::CmdGetShiled, calls::RpcGetShiled, &NetHeroRPC::RpcGetShiled);
    relay(calls::CmdShiledConsume, calls::RpcShiledConsume, &NetHeroRPC::RpcShiledConsume);
    relay(calls::CmdSuperModeStart, calls::RpcSuperModeStart, &NetHeroRPC::RpcSuperModeStart);
    relay(calls::CmdSuperModeEnd, calls::RpcSuperModeEnd, &NetHeroRPC::RpcSuperModeEnd);
    // Not relayed, since the answer goes to the asker alone.
    Bind(calls::CmdGetLastPortalPosition, [this](NetId clientId) { CmdGetLastPortalPosition(clientId); });
}

// On the host a command runs at once, so these two send the remote call directly there.
void NetHeroRPC::CallDeath() {
    mReportedDead = true;
    Send(calls::CmdClientDeath);
}

void NetHeroRPC::CallResetStateToAlive() {
    // Must precede the send: on the host the command runs at once, and RpcResetStateToAlive
    // ignores a revival while this flag is set.
    mReportedDead = false;
    Send(calls::CmdClientResetStateToAlive);
}

void NetHeroRPC::CallCmdGetShiled() {
    Send(calls::CmdGetShiled);
}

void NetHeroRPC::CallCmdShiledConsume() {
    Send(calls::CmdShiledConsume);
}

void NetHeroRPC::CallCmdSuperModeStart() {
    Send(calls::CmdSuperModeStart);
}

void NetHeroRPC::CallCmdSuperModeEnd() {
    Send(calls::CmdSuperModeEnd);
}

void NetHeroRPC::OnStart() {
    // Set on every copy, before the return below, because RpcDeath ignores calls until then.
    mStarted = true;
    if (!IsLocalPlayer() || IsServer()) return;
    // Registered before the request goes out, so that the answer finds its handler.
    GameNetManager::Ins->RegisterHandler<OnGetLastPortalPositionMessage>(
        Callback<const OnGetLastPortalPositionMessage&>(*this, &NetHeroRPC::OnGetLastPortalPosition));
    Send(calls::CmdGetLastPortalPosition, Id());
}

void NetHeroRPC::CmdGetLastPortalPosition(NetId clientId) {
    if (clientId != Id()) return Log::Error("Dropped a request for the portal in another's name");

    const NetConnection& asker = *Identity().Owner();
    for (const auto& player : GameNetManager::Ins->netSyncList) {
        // The joiner missed the earlier deaths, so it alone is told of each dead player, under
        // that player's id. Its own hero is left out.
        if (player->Id() == clientId || !player->isDeath()) continue;
        asker.Send(EncodeFrame(FrameKind::RemoteCall, calls::RpcSetHeroDeathWithoutEffect.id, player->Id()));
    }
    const OnGetLastPortalPositionMessage answer{NetGameProcess::singleton->highestPortal};
    asker.Send(EncodeFrame(answer.kKind, answer));
}

void NetHeroRPC::OnGetLastPortalPosition(const OnGetLastPortalPositionMessage& message) {
    const Vec3 portal = message.lastPortalPosition;
    // Only ever lifts the hero: one at y 40 is not pulled down to a portal at 25.
    if (portal.y > Object().Position().y) Object().GetTransform().SetPosition(portal);
    // Before any portal is reported the answer has y 1, so the joiner stays alive. Exactly 10
    // still counts as early; 10.5 does not.
    if (portal.y <= kLateJoinHeight) return;

    int& lastDragLevel = NetGameProcess::singleton->lastDragLevel;
    lastDragLevel = std::max(lastDragLevel, race::LevelAt(portal));
    // Goes through the server, so the joiner is shown dead on the other peers too. The remote call
    // does not skip the owner, and so applies here as well.
    Send(calls::CmdSetHeroDeathWithoutEffect);
}

void NetHeroRPC::RpcDeath() {
    if (!mStarted || IsLocalPlayer()) return;
    GetHero().ApplyDeathState(true);
    // The front slot is reused and then rotated to the back, which keeps the oldest first: A, B, C
    // becomes B, C, D and A is destroyed. Slots still empty destroy nothing.
    Handle<SceneObject>& oldest = mGraves.front();
    if (oldest) oldest->Destroy();
    oldest = GetHero().PlayDeathEffects();
    std::rotate(mGraves.begin(), mGraves.begin() + 1, mGraves.end());
}

void NetHeroRPC::RpcResetStateToAlive() {
    // The owner hears its own revival a round trip late, and would be the only peer to undo a death since.
    if (!mReportedDead) GetHero().ApplyDeathState(false);
}

void NetHeroRPC::RpcSetHeroDeathWithoutEffect() {
    GetHero().ApplyDeathState(true);
}

void NetHeroRPC::RpcGetShiled() {
    if (!IsLocalPlayer()) GetHero().ShowShield();
}

void NetHeroRPC::RpcShiledConsume() {
    // The owner's copy returns before BurstShield is called. Elsewhere a false result means no
    // blinking; otherwise the countdown starts afresh.
    if (IsLocalPlayer() || !GetHero().BurstShield()) return;
    isDoubleLifeSwitchBadass = true;
    doubleLifeSwitchBadassCountdown.FlushLastTime();
}

void NetHeroRPC::RpcSuperModeStart() {
    if (!IsLocalPlayer()) GetHero().ShowSuperMode(true);
}

void NetHeroRPC::RpcSuperModeEnd() {
    if (!IsLocalPlayer()) GetHero().ShowSuperMode(false);
}

Hero& NetHeroRPC::GetHero() const {
    return *Object().Get<Hero>();
}

}  // namespace brimblet
