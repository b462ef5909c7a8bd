/*
 * Prepares what a networked race spawns: the player, the monsters and the star, and the tower that
 * builds the course. The manager and the builder each call `CourseTemplates`, so the list of
 * things that can be spawned and the things the builder places come from one source and have to be
 * changed there together.
 */
#include "content/race/RaceManager.h"

#include "content/heroes/HeroTemplates.h"
#include "content/objects/LevelTemplates.h"
#include "content/objects/MonsterTemplates.h"
#include "engine/net/NetTransform.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "lan/GameNetManager.h"
#include "lan/NetHeroRPC.h"
#include "lan/NetSceneBuilder.h"
#include "lan/NetSync.h"
#include "lan/RivalSpacing.h"

namespace brimblet::content {
namespace {

constexpr Vec3 kPlayerStart{0.0f, 1.5f, 0.0f};
// A constant, so the tower has the same key each time the race scene is built.
constexpr std::uint32_t kBuilderKey = 1;

void BuildPlayer(SceneObject& player) {
    player.Add<NetIdentity>();
    BuildHero(player, 0);
    player.Add<NetSync>();
    player.Add<NetHeroRPC>();
    // Reads the `Hero` through a pointer, so `BuildHero` has to run first.
    player.Add<NetTransform>().turning = player.Get<Hero>()->FaceMeshObject;
    player.Add<RivalSpacing>();
}

// Keeps the ordinary course but swaps its monsters and its star for those of the race.
SegmentTemplates CourseTemplates() {
    SegmentTemplates templates = LevelTemplates();
    templates.MonsterPrefab = RaceMonsterTemplates();
    templates.superStarPrefab = RaceStarTemplate();
    return templates;
}

}  // namespace

void AddRaceManager() {
    auto& manager = World::Create("GameNetManager").Add<GameNetManager>();
    manager.playerPrefab = {"Player", BuildPlayer};
    manager.playerStart = kPlayerStart;
    const SegmentTemplates course = CourseTemplates();
    // Replaces the whole list, so the star has to be appended after it.
    manager.spawnPrefabs.assign(course.MonsterPrefab.begin(), course.MonsterPrefab.end());
    manager.spawnPrefabs.push_back(course.superStarPrefab);
}

void AddRaceBuilder() {
    SceneObject& tower = World::Create("Tower");
    tower.Add<NetIdentity>().sceneKey = kBuilderKey;
    tower.Add<NetSceneBuilder>(CourseTemplates());
}

}  // namespace brimblet::content
