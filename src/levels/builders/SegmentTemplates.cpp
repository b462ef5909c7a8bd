/*
 * Spawns the pieces of a plan as children of a segment's root, so that their positions can stay
 * relative to it. BuildSegment makes the root first, then places movers and blocks, then hazards,
 * then the level's landmarks. Monsters and the star have separate methods, which the caller runs
 * with the returned root. Pieces that need a delay, a level or an end point get it right after
 * they are spawned.
 */
#include "levels/builders/SegmentTemplates.h"

#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "hero/level/LevelRoot.h"
#include "hero/level/MeshNumber.h"
#include "hero/level/TopLine.h"
#include "hero/level/Wall.h"
#include "objects/blocks/FreedomPush.h"
#include "objects/checkpoint/CheckPoint.h"
#include "objects/monsters/Monster.h"
#include "objects/movers/AntiGravityField.h"
#include "objects/movers/Movement.h"
#include "objects/shooters/Gun.h"
#include "objects/shooters/Nail.h"

namespace brimblet {
namespace {

// Relative to the segment's root.
constexpr Vec3 kTopLine{0.0f, BigBridge::SINGLE_LEVEL_HEIGHT - 0.3f, 0.0f};
constexpr Vec3 kLowerLine{0.0f, kTopLine.y - BigBridge::SINGLE_LEVEL_SCENE_HEIGHT, 0.0f};
constexpr Vec3 kCheckPoint{0.0f, 3.5f, 0.0f};
// Comes to y = -0.5, just below the segment's bottom.
constexpr Vec3 kLevelNumber{0.0f, kCheckPoint.y - 4.0f, -2.0f};

SceneObject& Place(const Template& source, SceneObject& root, Vec3 position, Vec3 angles = {}) {
    return Spawn(source, {.position = position, .angles = angles, .parent = &root});
}

}  // namespace

SceneObject& SegmentTemplates::BuildSegment(const SegmentPlan& plan, int level, float bottom,
                                            bool openCheckPoint) const {
    SceneObject& root = World::Create("root", {0.0f, bottom, 0.0f});
    root.Add<LevelRoot>().SetLevel(level);
    // The walls are one shared object and not part of the segment, so each new segment moves them
    // to itself; without walls the step is skipped.
    if (Wall::Ins) Wall::Ins->mTransform().SetPosition(root.Position());

    for (const auto& mover : plan.movers) PlaceMover(root, mover);
    for (const auto& block : plan.blocks)
        Place(RigidPrefab, root, block.position).GetTransform().SetLocalScale(block.scale);
    PlaceHazards(root, plan);
    PlaceLandmarks(root, level, openCheckPoint);
    return root;
}

SceneObject& SegmentTemplates::PlaceMonster(SceneObject& root, const SegmentPlan::Monster& monster,
                                            int countedLevel) const {
    // The type is an index into the templates; `at` throws on one out of range instead of reading
    // past the array.
    SceneObject& placed = Place(MonsterPrefab.at(monster.type), root, monster.position);
    placed.Get<Monster>()->CountOnLevel(countedLevel);
    return placed;
}

SceneObject& SegmentTemplates::PlaceSuperStar(SceneObject& root, Vec3 position) const {
    return Place(superStarPrefab, root, position);
}

void SegmentTemplates::PlaceMover(SceneObject& root, const SegmentPlan::Mover& mover) const {
    SceneObject& placed = Place(MovementPrefab.at(mover.type), root, mover.position);
    // The template decides: one with a Movement takes the end point and the direction. One without
    // must have an AntiGravityField, which needs no direction, as DrawMover makes fields of
    // vertical nodes alone.
    if (auto* movement = placed.Get<Movement>()) return movement->Init(mover.endPoint, mover.isVertical);
    placed.Get<AntiGravityField>()->Init(mover.endPoint);
}

void SegmentTemplates::PlaceHazards(SceneObject& root, const SegmentPlan& plan) const {
    for (const auto& nail : plan.nails) {
        Place(NailPrefab, root, nail.position, nail.angles).Get<Nail>()->StartDelay = nail.startDelay;
    }
    for (const auto& gun : plan.guns) {
        Place(GunPrefab.at(gun.type), root, gun.position, gun.angles).Get<Gun>()->StartDelay = gun.startDelay;
    }
    for (const auto& push : plan.pushes) {
        Place(PushPrefab, root, push.position).Get<FreedomPush>()->StartDelay = push.startDelay;
    }
}

void SegmentTemplates::PlaceLandmarks(SceneObject& root, int level, bool openCheckPoint) const {
    Place(levelLinePrefab, root, kTopLine).Get<TopLine>()->Init(level, true);
    Place(levelLinePrefab, root, kLowerLine).Get<TopLine>()->Init(level, false);

    CheckPoint& checkPoint = *Place(checkPointBox, root, kCheckPoint).Get<CheckPoint>();
    checkPoint.SetLevel(level);
    // The level is set before this, so that the checkpoint has it by the time it becomes the
    // current one.
    if (openCheckPoint) checkPoint.SetCheckPointToThis();

    Place(meshNumberPrefab, root, kLevelNumber).Get<MeshNumber>()->SetText(std::to_string(level));
}

}  // namespace brimblet
