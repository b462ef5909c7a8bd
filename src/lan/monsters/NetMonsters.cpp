/*
 * The host makes the small ghost and spawns it through GameNetManager.
 */
#include "lan/monsters/NetMonsters.h"

#include "lan/GameNetManager.h"

namespace brimblet {

void NetMonster_AirGhostBigger::LeaveSmallGhost() {
    if (sync().IsServer()) GameNetManager::Ins->Spawn(MakeSmallGhost());
}

}  // namespace brimblet
