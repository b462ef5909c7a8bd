/*
 * Checks the random segment generator in layers: the conversion of cells to positions, the ranges
 * that a recipe draws, the placement of single objects, and at last whole segments and the plans
 * drawn from them. Placement tests build small grids by hand with AddBox, while the sweep over
 * whole segments rebuilds a grid from the finished data with Solids and tests the objects against
 * it. As the results are random, many tests draw hundreds or thousands of times and compare
 * extremes, counts or sets of what came up. The chance of a star is kept between calls, so an
 * earlier request affects a later one.
 */
#include <algorithm>
#include <limits>
#include <ostream>
#include <set>

#include <gmock/gmock.h>

#include "levels/builders/SegmentPlan.h"
#include "levels/map/RandomMap.h"
#include "levels/map/SegmentRecipe.h"

namespace brimblet::RandomMap {
namespace {

// The ring has to be written before the solid cells, because its rectangle covers the box as well
// and would overwrite it. For a box on the edge the ring starts at column -1, so Fill has to
// accept a rectangle that overhangs the grid.
void AddBox(Grid& map, int box, CellArea area) {
    map.Fill({area.x - 1, area.y - 1, area.width + 2, area.height + 2}, cells::Code(box, cells::kRingKind));
    map.Fill(area, cells::Code(box, cells::kSolidKind));
}

// The casts cut toward zero, so -0.5 would land in cell 0. The callers pass coordinates that are
// whole numbers by then.
IntVec2 CellOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

/// The solid cells of a finished segment.
Grid Solids(const SingleMapData& data) {
    // Each node is written with box number 1, so the result tells solid from empty but no longer
    // one box from another, and it holds no rings.
    Grid map;
    for (const MapRigidNode& node : data.mapRigidNodeArray) {
        const IntVec2 corner = CellOf(node.rect.Min());
        const IntVec2 size = CellOf(node.rect.Size());
        map.Fill({corner.x, corner.y, size.x, size.y}, cells::Code(1, cells::kSolidKind));
    }
    return map;
}

TEST(MapNodes, TurnCellsIntoPositions) {
    // A cell is half a unit wide and the 12 columns run from x = -3 to 3, so the centre of cell
    // (0, 10) is (-2.75, 5.25). A gun sits a quarter of a unit back from there, against its fire,
    // hence x = -3.
    const MapGunNode gun({1, 0}, 0, 10);
    EXPECT_EQ(gun.LocalPosition(), Vec3(-3, 5.25f, 0));
    EXPECT_EQ(gun.LocalEular().z, -360.0f);
    // The centre of cell (5, 10) is (-0.25, 5.25), and a nail sits half a unit from there toward
    // its carrier, which gives y = 4.75.
    const MapNailNode nail({5, 10}, {0, -1}, 0);
    EXPECT_EQ(nail.LocalPosition(), Vec3(-0.25f, 4.75f, 0));
    EXPECT_EQ(nail.LocalEular().z, -90.0f);
    const MapMovementNode mover(3, 5, 3, 8, true);
    EXPECT_EQ(mover.LocalPosition(), Vec3(-0.5f, 3.5f, 0));
    EXPECT_EQ(mover.EndPointLocalPosition(), Vec3(0, 2, 0));
    // The rectangle holds column, row, width and height: 12 by 1 cells make 6 by 0.5 units, and
    // the middle of row 2 is at 1.25.
    EXPECT_EQ((MapRigidNode{{0, 2, 12, 1}}.LocalPosition()), Vec3(0, 1.25f, 0));
    EXPECT_EQ((MapRigidNode{{0, 2, 12, 1}}.LocalScale()), Vec3(6, 0.5f, 1));
    // A push block covers 4 by 3 cells, so its centre lies 1 unit right of and 0.75 above its
    // corner: x = -3 + 1 and y = 1 + 0.75.
    EXPECT_EQ(MapPushNode(0, 2).LocalPosition(), Vec3(-2, 1.75f, 0));
    EXPECT_EQ(MapMonsterNode(1, 11, 31).LocalPosition(), Vec3(2.75f, 15.75f, 0));
}

TEST(MapNodes, TurnGunsTowardTheirFireAndNailsAwayFromTheirCarrier) {
    struct Case {
        Vec2 direction;
        float gunZ, nailZ;
    };
    // Guns and nails turn by the same rule, and a vector along +x gives -360 rather than 0. The
    // meaning of the vector differs: a gun's points away from its carrier, a nail's points at it,
    // as ExpectMounted relies on.
    const Case cases[]{
        {{1, 0}, -360, -360}, {{0, -1}, -90, -90}, {{-1, 0}, -180, -180}, {{0, 1}, -270, -270}};
    for (const Case& turn : cases) {
        EXPECT_NEAR(MapGunNode(turn.direction, 5, 5).LocalEular().z, turn.gunZ, 1e-3f) << turn.direction.x;
        EXPECT_NEAR(MapNailNode({5, 5}, turn.direction, 0).LocalEular().z, turn.nailZ, 1e-3f)
            << turn.direction.y;
    }
}

/// The least and the most that a field took over many draws.
struct Span {
    // The limits start the wrong way round so that the first value replaces both. A span that took
    // nothing stays that way and matches no expected range, so a level type that never comes up
    // fails the test.
    int least = std::numeric_limits<int>::max();
    int most = std::numeric_limits<int>::min();

    void Take(int value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
    bool operator==(const Span&) const = default;
};

// The test library prints a failed comparison through this operator, which makes the message show
// the two ranges.
std::ostream& operator<<(std::ostream& out, const Span& span) {
    return out << span.least << ".." << span.most;
}

struct RecipeSpans {
    Span growth, movers, guns, nailBase, pushes;
    bool operator==(const RecipeSpans&) const = default;

    void Take(const SegmentRecipe& recipe) {
        growth.Take(recipe.growthCount);
        movers.Take(recipe.moverSeeds);
        guns.Take(recipe.guns);
        nailBase.Take(recipe.nailBase);
        pushes.Take(recipe.pushBlocks);
    }
};

std::ostream& operator<<(std::ostream& out, const RecipeSpans& spans) {
    return out << spans.growth << " " << spans.movers << " " << spans.guns << " " << spans.nailBase << " "
               << spans.pushes;
}

TEST(SegmentRecipe, EachLevelAsksForItsOwnRangeOfEverything) {
    struct Case {
        int level;
        int levelType;
        RecipeSpans spans;
    };
    // Growth, mover seeds, guns, nail base and push blocks, both ends included.
    const Case cases[]{
        {0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {2, 0, {{2, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {3, 0, {{1, 9}, {0, 0}, {0, 0}, {1, 4}, {0, 0}}},
        {7, 0, {{1, 9}, {0, 0}, {0, 0}, {1, 4}, {0, 0}}},
        {8, 0, {{1, 2}, {0, 0}, {2, 2}, {2, 2}, {0, 0}}},
        {14, 0, {{1, 2}, {0, 0}, {3, 3}, {3, 3}, {0, 0}}},
        {20, 0, {{1, 2}, {1, 5}, {4, 4}, {5, 6}, {0, 0}}},
        {24, 0, {{1, 2}, {1, 5}, {4, 4}, {5, 6}, {0, 0}}},
        {25, 0, {{1, 2}, {1, 5}, {3, 6}, {3, 8}, {0, 0}}},
        {44, 0, {{1, 2}, {1, 5}, {5, 8}, {5, 10}, {0, 0}}},
        {45, 0, {{2, 2}, {2, 2}, {0, 0}, {5, 5}, {20, 20}}},
        {45, 1, {{2, 2}, {0, 0}, {20, 20}, {10, 10}, {0, 0}}},
        {45, 3, {{100, 100}, {0, 0}, {0, 0}, {10, 10}, {0, 0}}},
        {90, 4, {{1, 2}, {1, 5}, {1, 13}, {5, 11}, {0, 6}}},
    };
    for (const Case& expected : cases) {
        RecipeSpans spans;
        std::set<int> types;
        // The ranges are compared for equality, so both ends of each one have to come up within
        // these draws, not merely bound them.
        for (int i = 0; i < 3000; ++i) {
            const SegmentRecipe recipe = SegmentRecipe::Draw(expected.level);
            types.insert(recipe.levelType);
            // From level 45 on a level has several types with ranges of their own, so draws of
            // another type must not widen the span.
            if (recipe.levelType == expected.levelType) spans.Take(recipe);
        }
        EXPECT_EQ(spans, expected.spans) << "level " << expected.level << ", type " << expected.levelType;
        const std::set<int> possible = expected.level < 45 ? std::set{0} : std::set{0, 1, 3, 4};
        EXPECT_EQ(types, possible) << "level " << expected.level;
    }
}

TEST(RandomMap, TheShareOfBoxTopsWithAMonsterIsRoundedDown) {
    Grid map;
    // The box has 7 top cells. A share of 0.25 makes 1.75 and gives 1 monster, 0.3 makes 2.1 and
    // gives 2, and 0.99 makes 6.93 and gives 6.
    AddBox(map, 1, {2, 5, 7, 1});
    for (const auto& [share, monsters] : {std::pair{0.25f, 1U}, {0.3f, 2U}, {0.99f, 6U}, {1.0f, 7U}}) {
        EXPECT_EQ(GetMapMonsterNoderArray(map, share).size(), monsters) << share;
    }
}

TEST(RandomMap, NailsComeInWholeStripsSoOneAskedForMayBeThree) {
    Grid map;
    // The sides are three cells long, so a strip here holds one to three nails. Asking for one
    // nail still places the whole strip that was drawn, and the count may overshoot.
    AddBox(map, 1, {4, 10, 3, 3});
    std::set<std::size_t> counts;
    for (int i = 0; i < 500; ++i) counts.insert(GetMapNailNodeArray(map, 1, Grid{}, nullptr).size());
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_TRUE(GetMapNailNodeArray(map, 0, Grid{}, nullptr).empty());
}

TEST(RandomMap, TheChanceOfAStarGrowsToACertaintyAndStartsAgainOnceOneStandsOnAnEmptyCell) {
    // From a star, so that the chance starts from nothing.
    Grid open;
    // The chance outlives a single call and may have been left at some value by another test. It
    // is drawn down by asking until a star appears, and 100 tries are ample when the sweep below
    // allows at most 18 misses in a row.
    for (int i = 0; i < 100; ++i) {
        if (GetSuperStarPosition(open).has_value()) break;
    }
    Grid full;
    full.Fill(Grid::kAll, cells::kReserved);
    // Where no cell is empty, the chance grows to a certainty and is kept for the next segment.
    for (int i = 0; i < 2000; ++i) ASSERT_FALSE(GetSuperStarPosition(full).has_value());
    Grid oneEmpty = full;
    // With the chance already certain, the single empty cell has to be found at the first request.
    // Cell (5, 10) has its centre at (-0.25, 5.25).
    oneEmpty.Set({5, 10}, cells::kEmpty);
    const std::optional<Vec3> star = GetSuperStarPosition(oneEmpty);
    ASSERT_TRUE(star.has_value());
    EXPECT_EQ(*star, Vec3(-0.25f, 5.25f, 0));
    EXPECT_FALSE(GetSuperStarPosition(open).has_value()) << "the chance starts again from nothing";
}

TEST(RandomMap, ABoxGrowsOnlyWhereItStaysClearOfOtherRings) {
    Grid map;
    // Box 1 spans columns 2 to 7 of row 5, and the ring of box 2 begins at column 6 of row 7. A
    // cell that grows into row 6 needs ring cells in row 7 one column to either side, so column 4
    // reaches column 5 and may grow, while column 5 would reach column 6 and may not.
    AddBox(map, 1, {2, 5, 6, 1});
    AddBox(map, 2, {7, 8, 3, 1});
    SingleMapGrowFatOnce(map, IntVec2::Up);
    EXPECT_TRUE(map.All({2, 6, 3, 1}, cells::IsSolid));
    EXPECT_TRUE(map.All({5, 6, 3, 1}, cells::IsRing));
    EXPECT_TRUE(map.All({1, 7, 5, 1}, cells::IsRing));
}

TEST(RandomMap, ABoxGrowsFromNoCellOfTheEdgeColumns) {
    Grid map;
    // The three boxes stand far apart in height, their rings covering rows 9 to 13, 19 to 23 and 3
    // to 7, so that no ring hinders another and the column alone decides who grows.
    AddBox(map, 1, {0, 10, 1, 3});
    AddBox(map, 2, {11, 20, 1, 3});
    AddBox(map, 3, {1, 4, 1, 3});
    SingleMapGrowFatOnce(map, IntVec2::Right);
    SingleMapGrowFatOnce(map, IntVec2::Left);
    EXPECT_TRUE(map.All({1, 10, 1, 3}, cells::IsRing));
    EXPECT_TRUE(map.All({10, 20, 1, 3}, cells::IsRing));
    EXPECT_TRUE(map.All({2, 4, 1, 3}, cells::IsSolid)) << "one column in, it grows";
}

TEST(RandomMap, ASealIsFoundEvenWhereNoRectangleSpansTheShaft) {
    Grid map;
    // The lower bar covers columns 0 to 5 of row 5 and the upper one columns 7 to 11 of row 6.
    // Column 6 is open through both rows, and a gap of one cell is enough to climb.
    map.Fill({0, 5, 6, 1}, cells::Code(1, cells::kSolidKind));
    map.Fill({7, 6, 5, 1}, cells::Code(1, cells::kSolidKind));
    EXPECT_TRUE(IsClimbable(map));
    // Now cells (5, 5) and (6, 6) meet at a corner. The way up would have to slip diagonally from
    // (6, 5) to (5, 6), which does not count as a passage.
    map.Set({6, 6}, cells::Code(1, cells::kSolidKind));
    EXPECT_FALSE(IsClimbable(map)) << "the two halves touch at a corner";
}

TEST(RandomMap, AGunNeedsAWholeFaceInsideTheGridAndAClearLane) {
    Grid map;
    // Twenty guns are asked for and one place is left. The left side lies outside the grid, the
    // right side is a single cell high, and the reserved cell blocks the lane downward from the
    // middle of the underside. The middle of the top remains, at (1, 11), firing up.
    AddBox(map, 1, {0, 10, 3, 1});
    map.Set({1, 7}, cells::kReserved);
    Grid flags;
    const auto guns = GetMapGunNodeArray(map, 20, 2, flags);
    ASSERT_EQ(guns.size(), 1U);
    EXPECT_EQ(guns[0].sourcePosition, Vec2(1, 11));
    EXPECT_EQ(guns[0].direction, Vec2(0, 1));
}

void ExpectMounted(const SingleMapData& data, const Grid& solids) {
    // An object's own cell must not be solid, and the cell it is fixed to must be solid or lie
    // outside the grid, where the shaft's wall carries it. The bounds check comes first, so At is
    // not asked for a carrier outside the grid.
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
            // The larger of the two distances counts, so guns at (2, 5) and (4, 7) are only 2
            // apart and fail. A gun is not compared with itself, since that distance is 0.
            const IntVec2 apart = IntVec2Ex::Abs(CellOf(gun.sourcePosition - other.sourcePosition));
            EXPECT_TRUE(&gun == &other || std::max(apart.x, apart.y) >= 3);
        }
    }
}

void ExpectRoomToMove(const SingleMapData& data, const Grid& solids) {
    for (const auto& mover : data.mapMovementNodeArray) {
        // This undoes the conversion to positions. A mover at (-0.5, 3.5) that travels (0, 2)
        // gives the start cell (4, 6) and a travel of (0, 4) cells.
        const IntVec2 start = CellOf(Vec2(mover.LocalPosition()) * 2.0f + Vec2(5, -1));
        const IntVec2 travel = CellOf(Vec2(mover.EndPointLocalPosition()) * 2.0f);
        EXPECT_GE(travel.x + travel.y, 2);
        EXPECT_TRUE(Grid::Has(start) && Grid::Has(start + travel + IntVec2::One));
        // The mover covers 2 by 2 cells and needs a margin of one cell on each side along its
        // whole way, hence the travel plus 4. The example above needs the area from (3, 5), 4 wide
        // and 8 high, to be blank.
        EXPECT_TRUE(solids.IsBlank({start.x - 1, start.y - 1, travel.x + 4, travel.y + 4}));
    }
    // Each push block claims the three rows it covers. Inserting a row twice reports false, so two
    // blocks that share a row fail wherever their columns lie.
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
    // Levels 0 to 99 are each built 30 times. The loop ends after the first segment with a
    // failure, which keeps one fault from flooding the output.
    for (int i = 0; i < 3000 && !HasFailure(); ++i) {
        const SingleMapData data = GetSingleMapWithDefaultRandom(i % 100);
        const Grid solids = Solids(data);
        EXPECT_TRUE(IsClimbable(solids));
        EXPECT_TRUE(solids.IsBlank({0, 0, 12, 2}) && solids.IsBlank({0, 29, 12, 3}));
        ExpectMounted(data, solids);
        ExpectRoomToMove(data, solids);
        // This counts segments in a row without a star, so a single star sets it back to 0.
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
    // Many levels come in pairs on both sides of a change, such as 7 and 8 for guns, 14 and 15 for
    // movers, and 44 and 45 for push blocks. The numbers count distinct types over many plans, not
    // objects in one plan.
    const Case cases[]{{2, 0, 1, 0, false, false}, {3, 0, 1, 0, true, false},  {7, 0, 1, 0, true, false},
                       {8, 0, 1, 1, true, false},  {14, 0, 1, 1, true, false}, {15, 3, 1, 1, true, false},
                       {34, 3, 1, 1, true, false}, {44, 3, 2, 1, true, false}, {45, 6, 2, 2, true, true},
                       {69, 6, 3, 2, true, true},  {70, 8, 3, 3, true, true},  {80, 9, 4, 3, true, true},
                       {100, 9, 5, 3, true, true}};
    for (const Case& expected : cases) {
        std::set<int> movers, monsters, guns;
        bool nails = false;
        bool pushes = false;
        // The type counts must match exactly, so 150 plans have to be enough for the rarest type
        // of a level to appear.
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

SingleMapData WithGunsAndMonsters(std::size_t guns, int levelType) {
    SingleMapData map{.levelType = levelType};
    // The guns stand three rows apart, the least distance that finished segments keep, and nine of
    // them end at row 26.
    for (std::size_t i = 0; i < guns; ++i) map.mapGunNodeArray.emplace_back(Vec2(1, 0), 0, 3 * i + 2);
    for (int i = 0; i < 10; ++i) map.mapMonsterNodeArray.emplace_back(1, i, 5);
    return map;
}

TEST(SegmentPlan, ABatteryOfSevenGunsIsAllLasersByChanceFromLevelSeventy) {
    struct Case {
        int level;
        std::size_t guns;
        // With a chance of 0.3 the expected count is 300 and the standard deviation about 14.5, so
        // limits of 70 to either side are almost five deviations wide and rarely fail by chance.
        int leastOf1000, mostOf1000;
    };
    // About 0.3 of the draws, and by the weights alone almost never.
    const Case cases[]{{70, 7, 230, 370}, {120, 9, 230, 370}, {70, 6, 0, 5}, {69, 7, 0, 0}};
    for (const Case& expected : cases) {
        const SingleMapData map = WithGunsAndMonsters(expected.guns, 4);
        int allLasers = 0;
        for (int i = 0; i < 1000; ++i) {
            const auto guns = SegmentPlan::Draw(map, expected.level, 2).guns;
            // all_of is true for an empty list, so a plan that lost its guns would count as all
            // lasers and break the upper limits.
            allLasers += std::all_of(guns.begin(), guns.end(), [](const auto& gun) { return gun.type == 2; });
        }
        EXPECT_GE(allLasers, expected.leastOf1000) << expected.level << ", " << expected.guns;
        EXPECT_LE(allLasers, expected.mostOf1000) << expected.level << ", " << expected.guns;
    }
}

TEST(SegmentPlan, AMazeHasOnlyTheFirstKindOfMonster) {
    // Type 4 serves as the contrast: at the same level and with the same monsters it yields
    // several kinds, so the single kind comes from the maze and not from the level.
    for (const int levelType : {SingleMapData::kMazeType, 4}) {
        std::set<int> kinds;
        for (int i = 0; i < 50; ++i) {
            for (const auto& monster : SegmentPlan::Draw(WithGunsAndMonsters(0, levelType), 100, 2).monsters)
                kinds.insert(monster.type);
        }
        EXPECT_EQ(kinds.size() == 1, levelType == SingleMapData::kMazeType) << levelType;
    }
}

}  // namespace
}  // namespace brimblet::RandomMap
