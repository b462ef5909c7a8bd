#include "content/race/RaceManager.h"

#include "content/heroes/HeroTemplates.h"
#include "content/objects/MonsterTemplates.h"
#include "engine/net/NetTransform.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "lan/GameNetManager.h"
#include "lan/NetHeroRPC.h"
#include "lan/NetSync.h"

namespace brimblet::content {
namespace {

constexpr Vec3 kPlayerStart{0.0f, 1.5f, 0.0f};

void BuildPlayer(SceneObject& player) {
    player.Add<NetIdentity>();
    BuildHero(player, 0);
    player.Add<NetSync>();
    player.Add<NetHeroRPC>();
    player.Add<NetTransform>().turning = player.Get<Hero>()->FaceMeshObject;
}

}  // namespace

void AddRaceManager() {
    auto& manager = World::Create("GameNetManager").Add<GameNetManager>();
    manager.playerPrefab = {"Player", BuildPlayer};
    manager.playerStart = kPlayerStart;
    for (const Template& monster : RaceMonsterTemplates()) manager.spawnPrefabs.push_back(monster);
    manager.spawnPrefabs.push_back(RaceStarTemplate());
}

}  // namespace brimblet::content
