#include "lan/monsters/NetMonsterSync.h"

#include "lan/GameNetManager.h"
#include "lan/NetSceneBuilder.h"
#include "lan/NetSync.h"
#include "objects/monsters/Monster.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

constexpr float kNoTargetX = -11111.0f;
/// An x up to this means that there is no target.
constexpr float kNoTargetLimit = -1000.0f;

}  // namespace

std::optional<Vec3> NetMonsterSync::Target() const {
    if (heroPositon.Get().x <= kNoTargetLimit) return std::nullopt;
    return heroPositon.Get();
}

void NetMonsterSync::SyncDeath() const {
    // The host removes at once a corpse that its own player cannot see; another player may be watching it.
    Identity().MarkLeaving();
    if (NetSync::Ins) NetSync::Ins->CallCmdMonsterDeath(Id());
}

void NetMonsterSync::OnWake() {
    monster = Object().Get<Monster>();
}

void NetMonsterSync::OnSpawned() {
    if (!IsServer() && NetSceneBuilder::Ins) NetSceneBuilder::Ins->HoldUntilBuilt(Object());
}

void NetMonsterSync::OnFrame() {
    if (!IsServer() || monster->IsDeath()) return;
    if (countdown.IfCountdownOverThenFlush()) {
        targetTransform = GameNetManager::Ins->GetNearestHeroTransform(Object().Position());
    }
    NetworkheroPositon(targetTransform ? targetTransform->Position()
                                       : VectorTool::SetX(heroPositon.Get(), kNoTargetX));
}

}  // namespace brimblet
