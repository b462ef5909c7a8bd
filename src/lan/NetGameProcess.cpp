/*
 * Records the level that the local hero entered and passes it on to NetSync and the checkpoint.
 */
#include "lan/NetGameProcess.h"

#include "lan/NetSync.h"
#include "lan/RaceLimits.h"
#include "objects/checkpoint/CheckPoint.h"

namespace brimblet {

void NetGameProcess::HeroGetLevel(int level) {
    heroCurrentLevel = level;
    if (NetSync::Ins) NetSync::Ins->OnGetNewLevel(level, race::PortalOf(level));
    CheckPoint::SetCheckPointToLevel(level);
}

}  // namespace brimblet
