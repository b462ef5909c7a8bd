/*
 * Turns a generated map into a plan by settling the random choices: the kinds of movers, monsters
 * and guns, and the delays of guns and push blocks. Draw walks the map's node lists one after
 * another, and the map origin is added to the position of each node. Kinds come from tier tables
 * that DrawType searches by level. Nothing is spawned here.
 */
#include "levels/builders/SegmentPlan.h"

#include <array>

#include "utility/OtherTool.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

using VectorTool::SetZ;

/// The map stands on top of the checkpoint room.
constexpr Vec3 kMapOrigin{0.0f, 6.0f, 0.0f};

// Weights that hold from `fromLevel` up to the next tier. A table must be in rising order, because
// DrawType searches it from the end.
template <std::size_t kTypes>
struct Tier {
    int fromLevel;
    std::array<float, kTypes> weights;
};

/// The last type, the anti-gravity field, is not drawn by weight.
constexpr int kFieldType = SegmentPlan::kMoverTypes - 1;
constexpr std::array<Tier<kFieldType>, 5> kMoverTiers{{
    {0, {1, 1, 0, 0, 0, 0, 0, 0}},
    {25, {3, 3, 0, 0, 0, 0, 0, 0}},
    {45, {2, 2, 1, 1, 1, 0, 0, 0}},
    {70, {4, 4, 2, 2, 2, 1, 1, 0}},
    {80, {4, 4, 2, 2, 2, 1, 1, 2}},
}};
constexpr std::array<Tier<SegmentPlan::kMonsterTypes>, 5> kMonsterTiers{{
    {0, {1, 0, 0, 0, 0}},
    {35, {7, 1, 0, 0, 0}},
    {50, {7, 1, 1, 0, 0}},
    {75, {7, 1, 1, 1, 0}},
    {100, {7, 2, 1, 1, 1}},
}};
constexpr int kLaserType = 2;
constexpr int kFirstLasers = 70;
constexpr std::array<Tier<SegmentPlan::kGunTypes>, 3> kGunTiers{{
    {0, {1, 0, 0}},
    {45, {2, 1, 0}},
    {kFirstLasers, {2, 1, 1}},
}};

/// Guns and nails run on a cycle of twice this, so those with and without the delay take turns.
constexpr float kHalfCycle = 2.0f;

// Stops at the highest tier that the level has reached; a level below them all gets the first.
// Level 60 gives monsters the tier of 50, where type 0 has a weight of 7 out of 9.
template <class Tiers>
int DrawType(const Tiers& tiers, int level) {
    auto tier = tiers.rbegin();
    while (level < tier->fromLevel && tier + 1 != tiers.rend()) ++tier;
    return OtherTool::UnevenRandom(tier->weights);
}

SegmentPlan::Mover DrawMover(const MapMovementNode& node, int level) {
    constexpr float kFieldChance = 0.2f;
    const int type = DrawType(kMoverTiers, level);
    // Only a vertical node can become a field; the type drawn above is then dropped.
    const bool field = OtherTool::RandomSuccess(kFieldChance) && node.IsVertical();
    return {field ? kFieldType : type, node.LocalPosition() + kMapOrigin, node.EndPointLocalPosition(),
            node.IsVertical()};
}

/// A block runs from just in front of the play plane far back into the fog.
SegmentPlan::Block Extruded(const MapRigidNode& node) {
    constexpr float kDepth = 22.0f;
    constexpr float kCentre = 10.5f;
    // Centred on 10.5 and 22 deep, a block of unit size spans z from -0.5 to 21.5.
    return {SetZ(node.LocalPosition() + kMapOrigin, kCentre), SetZ(node.LocalScale(), kDepth)};
}

SegmentPlan::Monster DrawMonster(const MapMonsterNode& node, int level, bool walkersOnly) {
    constexpr float kDepth = -0.1f;
    const int type = DrawType(kMonsterTiers, level);
    // Maze maps take only type 0, whatever was drawn.
    return {walkersOnly ? 0 : type, SetZ(node.LocalPosition() + kMapOrigin, kDepth)};
}

std::vector<SegmentPlan::Gun> DrawGuns(const std::vector<MapGunNode>& nodes, int level) {
    constexpr std::size_t kBattery = 7;
    constexpr float kAllLasersChance = 0.3f;
    // Seven or more guns at level 70 or above have a 0.3 chance of all being lasers. Below 70
    // there are none, as the tiers give them no weight there either.
    const bool allLasers =
        nodes.size() >= kBattery && OtherTool::RandomSuccess(kAllLasersChance) && level >= kFirstLasers;
    std::vector<SegmentPlan::Gun> guns;
    for (const MapGunNode& node : nodes) {
        const int type = DrawType(kGunTiers, level);
        // The upper bound is exclusive, so the delay is 0 or 2.
        guns.push_back({allLasers ? kLaserType : type, node.LocalPosition() + kMapOrigin, node.LocalEular(),
                        kHalfCycle * static_cast<float>(Random::Int(0, 2))});
    }
    return guns;
}

}  // namespace

SegmentPlan SegmentPlan::Draw(const SingleMapData& map, int difficulty, int pushDelaySteps) {
    constexpr float kPushDelayStep = 1.5f;
    SegmentPlan plan;
    for (const auto& node : map.mapMovementNodeArray) plan.movers.push_back(DrawMover(node, difficulty));
    for (const auto& node : map.mapRigidNodeArray) plan.blocks.push_back(Extruded(node));
    for (const auto& node : map.mapMonsterNodeArray) {
        plan.monsters.push_back(DrawMonster(node, difficulty, map.levelType == SingleMapData::kMazeType));
    }
    for (const auto& node : map.mapNailNodeArray) {
        plan.nails.push_back(
            {node.LocalPosition() + kMapOrigin, node.LocalEular(), kHalfCycle * node.timeFlag});
    }
    plan.guns = DrawGuns(map.mapGunNodeArray, difficulty);
    for (const auto& node : map.mapPushNodeArray) {
        // With two steps, the delay is 0 or 1.5.
        const auto step = static_cast<float>(Random::Int(0, pushDelaySteps));
        plan.pushes.push_back({node.LocalPosition() + kMapOrigin, kPushDelayStep * step});
    }
    if (map.superStarPosition) plan.superStar = *map.superStarPosition + kMapOrigin;
    return plan;
}

}  // namespace brimblet
