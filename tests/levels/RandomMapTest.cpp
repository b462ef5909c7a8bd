#include <set>

#include <gmock/gmock.h>

#include "levels/builders/SegmentPlan.h"
#include "levels/map/RandomMap.h"

namespace brimblet::RandomMap {
namespace {

void AddBox(Grid& map, int box, CellArea area) {
    map.Fill({area.x - 1, area.y - 1, area.width + 2, area.height + 2}, cells::Code(box, cells::kRingKind));
    map.Fill(area, cells::Code(box, cells::kSolidKind));
}

IntVec2 CellOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

/// The solid cells of a finished segment.
Grid Solids(const SingleMapData& data) {
    Grid map;
    for (const MapRigidNode& node : data.mapRigidNodeArray) {
        const IntVec2 corner = CellOf(node.rect.Min());
        const IntVec2 size = CellOf(node.rect.Size());
        map.Fill({corner.x, corner.y, size.x, size.y}, cells::Code(1, cells::kSolidKind));
    }
    return map;
}

TEST(MapNodes, TurnCellsIntoPositions) {
    const MapGunNode gun({1, 0}, 0, 10);
    EXPECT_EQ(gun.LocalPosition(), Vec3(-3, 5.25f, 0));
    EXPECT_EQ(gun.LocalEular().z, -360.0f);
    const MapNailNode nail({5, 10}, {0, -1}, 0);
    EXPECT_EQ(nail.LocalPosition(), Vec3(-0.25f, 4.75f, 0));
    EXPECT_EQ(nail.LocalEular().z, -90.0f);
    const MapMovementNode mover(3, 5, 3, 8, true);
    EXPECT_EQ(mover.LocalPosition(), Vec3(-0.5f, 3.5f, 0));
    EXPECT_EQ(mover.EndPointLocalPosition(), Vec3(0, 2, 0));
    EXPECT_EQ((MapRigidNode{{0, 2, 12, 1}}.LocalPosition()), Vec3(0, 1.25f, 0));
    EXPECT_EQ(MapPushNode(0, 2).LocalPosition(), Vec3(-2, 1.75f, 0));
}

TEST(RandomMap, ABoxGrowsOnlyWhereItStaysClearOfOtherRings) {
    Grid map;
    AddBox(map, 1, {2, 5, 6, 1});
    AddBox(map, 2, {7, 8, 3, 1});
    SingleMapGrowFatOnce(map, IntVec2::Up);
    EXPECT_TRUE(map.All({2, 6, 3, 1}, cells::IsSolid));
    EXPECT_TRUE(map.All({5, 6, 3, 1}, cells::IsRing));
    EXPECT_TRUE(map.All({1, 7, 5, 1}, cells::IsRing));
}

TEST(RandomMap, ASealIsFoundEvenWhereNoRectangleSpansTheShaft) {
    Grid map;
    map.Fill({0, 5, 6, 1}, cells::Code(1, cells::kSolidKind));
    map.Fill({7, 6, 5, 1}, cells::Code(1, cells::kSolidKind));
    EXPECT_TRUE(IsClimbable(map));
    map.Set({6, 6}, cells::Code(1, cells::kSolidKind));
    EXPECT_FALSE(IsClimbable(map)) << "the two halves touch at a corner";
}

TEST(RandomMap, AGunNeedsAWholeFaceInsideTheGridAndAClearLane) {
    Grid map;
    AddBox(map, 1, {0, 10, 3, 1});
    map.Set({1, 7}, cells::kReserved);
    Grid flags;
    const auto guns = GetMapGunNodeArray(map, 20, 2, flags);
    ASSERT_EQ(guns.size(), 1U);
    EXPECT_EQ(guns[0].sourcePosition, Vec2(1, 11));
    EXPECT_EQ(guns[0].direction, Vec2(0, 1));
}

void ExpectMounted(const SingleMapData& data, const Grid& solids) {
    const auto mounted = [&](Vec2 cell, Vec2 toCarrier) {
        const IntVec2 carrier = CellOf(cell + toCarrier);
        return !cells::IsSolid(solids.At(CellOf(cell))) &&
               (!Grid::Has(carrier) || cells::IsSolid(solids.At(carrier)));
    };
    for (const auto& monster : data.mapMonsterNodeArray)
        EXPECT_TRUE(mounted(monster.sourcePosition, {0, -1}));
    for (const auto& nail : data.mapNailNodeArray)
        EXPECT_TRUE(mounted(nail.sourcePosition, nail.sourceDirection));
    for (const auto& gun : data.mapGunNodeArray) {
        EXPECT_TRUE(mounted(gun.sourcePosition, -gun.direction));
        for (const auto& other : data.mapGunNodeArray) {
            const IntVec2 apart = IntVec2Ex::Abs(CellOf(gun.sourcePosition - other.sourcePosition));
            EXPECT_TRUE(&gun == &other || std::max(apart.x, apart.y) >= 3);
        }
    }
}

void ExpectRoomToMove(const SingleMapData& data, const Grid& solids) {
    for (const auto& mover : data.mapMovementNodeArray) {
        const IntVec2 start = CellOf(Vec2(mover.LocalPosition()) * 2.0f + Vec2(5, -1));
        const IntVec2 travel = CellOf(Vec2(mover.EndPointLocalPosition()) * 2.0f);
        EXPECT_GE(travel.x + travel.y, 2);
        EXPECT_TRUE(Grid::Has(start) && Grid::Has(start + travel + IntVec2::One));
        EXPECT_TRUE(solids.IsBlank({start.x - 1, start.y - 1, travel.x + 4, travel.y + 4}));
    }
    std::set<float> rows;
    for (const auto& push : data.mapPushNodeArray) {
        const IntVec2 corner = CellOf(push.sourcePosition);
        EXPECT_TRUE(solids.IsBlank({corner.x, corner.y, 4, 3}));
        for (const float row : {0.0f, 1.0f, 2.0f})
            EXPECT_TRUE(rows.insert(push.sourcePosition.y + row).second);
    }
}

TEST(RandomMap, EverySegmentCanBeClimbedAndHoldsItsObjectsProperly) {
    int withoutStar = 0;
    for (int i = 0; i < 3000 && !HasFailure(); ++i) {
        const SingleMapData data = GetSingleMapWithDefaultRandom(i % 100);
        const Grid solids = Solids(data);
        EXPECT_TRUE(IsClimbable(solids));
        EXPECT_TRUE(solids.IsBlank({0, 0, 12, 2}) && solids.IsBlank({0, 29, 12, 3}));
        ExpectMounted(data, solids);
        ExpectRoomToMove(data, solids);
        withoutStar = data.superStarPosition ? 0 : withoutStar + 1;
        EXPECT_LE(withoutStar, 18);
    }
}

TEST(SegmentPlan, EachKindFirstAppearsAtItsLevel) {
    struct Case {
        int level;
        std::size_t movers, monsters, guns;
        bool nails, pushes;
    };
    const Case cases[]{{2, 0, 1, 0, false, false}, {3, 0, 1, 0, true, false},  {7, 0, 1, 0, true, false},
                       {8, 0, 1, 1, true, false},  {14, 0, 1, 1, true, false}, {15, 3, 1, 1, true, false},
                       {34, 3, 1, 1, true, false}, {44, 3, 2, 1, true, false}, {45, 6, 2, 2, true, true},
                       {69, 6, 3, 2, true, true},  {70, 8, 3, 3, true, true},  {80, 9, 4, 3, true, true},
                       {100, 9, 5, 3, true, true}};
    for (const Case& expected : cases) {
        std::set<int> movers, monsters, guns;
        bool nails = false;
        bool pushes = false;
        for (int i = 0; i < 150; ++i) {
            const auto plan =
                SegmentPlan::Draw(GetSingleMapWithDefaultRandom(expected.level), expected.level, 2);
            for (const auto& mover : plan.movers) {
                movers.insert(mover.type);
                EXPECT_TRUE(mover.type != 8 || mover.isVertical);
            }
            for (const auto& monster : plan.monsters) monsters.insert(monster.type);
            for (const auto& gun : plan.guns) guns.insert(gun.type);
            nails = nails || !plan.nails.empty();
            pushes = pushes || !plan.pushes.empty();
        }
        EXPECT_EQ(
            std::tuple(movers.size(), monsters.size(), guns.size(), nails, pushes),
            std::tie(expected.movers, expected.monsters, expected.guns, expected.nails, expected.pushes))
            << "level " << expected.level;
    }
}

}  // namespace
}  // namespace brimblet::RandomMap
