#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "levels/builders/SegmentPlan.h"

namespace brimblet {

/// Everything that a segment is made of, and the steps of making one. The climb's builder and the race's
/// both are one of these.
struct SegmentTemplates {
    /// Each has a `Movement`, but the last, which has an `AntiGravityField`.
    std::array<Template, SegmentPlan::kMoverTypes> MovementPrefab;
    Template RigidPrefab;
    std::array<Template, SegmentPlan::kMonsterTypes> MonsterPrefab;
    Template NailPrefab;
    std::array<Template, SegmentPlan::kGunTypes> GunPrefab;
    Template PushPrefab;
    Template levelLinePrefab;
    Template checkPointBox;
    Template meshNumberPrefab;
    Template superStarPrefab;

    /// Makes the root of `level` at the height `bottom`, moves the walls there, and builds all of the plan
    /// but its monsters and its star, with the level's lines, checkpoint and number.
    SceneObject& BuildSegment(const SegmentPlan& plan, int level, float bottom, bool openCheckPoint) const;

    /// The monster counts toward `countedLevel`.
    SceneObject& PlaceMonster(SceneObject& root, const SegmentPlan::Monster& monster, int countedLevel) const;
    SceneObject& PlaceSuperStar(SceneObject& root, Vec3 position) const;

private:
    void PlaceMover(SceneObject& root, const SegmentPlan::Mover& mover) const;
    void PlaceHazards(SceneObject& root, const SegmentPlan& plan) const;
    void PlaceLandmarks(SceneObject& root, int level, bool openCheckPoint) const;
};

}  // namespace brimblet
