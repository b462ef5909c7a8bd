/*
 * Defines the calls that race peers send each other as typed constants, which sender and handler
 * share. The argument types fix what a handler must accept, and NetSync binds its own handlers to
 * these constants in its constructor. Where a check function is given, it bounds the values that
 * may travel; the bounds themselves are in RaceLimits.
 */
#pragma once

#include <string>

#include "engine/net/NetCall.h"
#include "lan/BuildOneMessage.h"
#include "lan/RaceLimits.h"

/// Every command and remote call of a race. The numbers are part of the protocol.
namespace brimblet::calls {

// NetSync
inline constexpr Command<int, Vec3> CmdIGetTop{0x62aafdd0, "CmdIGetTop", race::IsLevelWithItsPortal};
// Carries the same check as the command that leads to it, so a hero is sent only to the portal
// that belongs to the level.
inline constexpr RemoteCall<int, Vec3> RpcSomeOneGetTop{0x207c3163, "RpcSomeOneGetTop",
                                                        race::IsLevelWithItsPortal};
// No check is given, since a number alone cannot tell whether the monster is there; both handlers
// look the id up instead.
inline constexpr Command<NetId> CmdMonsterDeath{0x2becd1d2, "CmdMonsterDeath"};
inline constexpr RemoteCall<NetId> RpcMonsterDeath{0x30e5e4a8, "RpcMonsterDeath"};
inline constexpr Command<int> CmdChangeSkin{0xbe799a65, "CmdChangeSkin", race::IsSkin};
// One award is from 0 to race::kLevelScore; a negative one would overflow the subtraction in
// NetSync::CmdGetScore.
inline constexpr Command<int> CmdGetScore{0x6dbbcff4, "CmdGetScore", race::IsAward};
inline constexpr Command<std::string> CmdSetNickName{0xeebed8f8, "CmdSetNickName", race::IsMarkedNickName};

// NetHeroRPC
inline constexpr Command<> CmdSetHeroDeathWithoutEffect{0x82e80813, "CmdSetHeroDeathWithoutEffect"};
inline constexpr RemoteCall<> RpcSetHeroDeathWithoutEffect{0x8222c0fd, "RpcSetHeroDeathWithoutEffect"};
inline constexpr Command<NetId> CmdGetLastPortalPosition{0xb94ebdf3, "CmdGetLastPortalPosition"};
inline constexpr Command<> CmdClientDeath{0x277c45fb, "CmdClientDeath"};
inline constexpr RemoteCall<> RpcDeath{0x6e23aa70, "RpcDeath"};
inline constexpr Command<> CmdClientResetStateToAlive{0x7333c137, "CmdClientResetStateToAlive"};
inline constexpr RemoteCall<> RpcResetStateToAlive{0x27c71e2c, "RpcResetStateToAlive"};
inline constexpr Command<> CmdGetShiled{0xd72048df, "CmdGetShiled"};
inline constexpr RemoteCall<> RpcGetShiled{0x782e15c9, "RpcGetShiled"};
inline constexpr Command<> CmdShiledConsume{0xd9551f37, "CmdShiledConsume"};
inline constexpr RemoteCall<> RpcShiledConsume{0x737e6721, "RpcShiledConsume"};
inline constexpr Command<> CmdSuperModeStart{0x2ad58172, "CmdSuperModeStart"};
inline constexpr RemoteCall<> RpcSuperModeStart{0xd5d536c8, "RpcSuperModeStart"};
inline constexpr Command<> CmdSuperModeEnd{0x06f849eb, "CmdSuperModeEnd"};
inline constexpr RemoteCall<> RpcSuperModeEnd{0x0bf15cc1, "RpcSuperModeEnd"};

// NetSceneBuilder
inline constexpr RemoteCall<BuildOneMessage> RpcBuildOne{0x21dcd3da, "RpcBuildOne"};

// NetSuperStar: nobody owns a star, and whoever touches it takes it.
inline constexpr Command<> CmdDel{0xdd84813b, "CmdDel", nullptr, Sender::AnyPlayer};

}  // namespace brimblet::calls
