#include "levels/map/RandomMap.h"

#include "levels/map/SegmentRecipe.h"
#include "utility/OtherTool.h"

namespace brimblet::RandomMap {
namespace {

using SourceMap = CellGrid<WIDTH, HEIGHT>;

// The rows between these stay clear of the level lines.
constexpr int kFirstOpenRow = 2;
constexpr int kLastOpenRow = 28;
constexpr int kMoverGrowthSteps = 9;
constexpr int kGunLane = 2;

/// Bars that never touch. With `mixed`, each lies flat or stands upright at even odds; else all lie flat.
SourceMap ScatterBars(bool mixed) {
    constexpr float kHorizontalShare = 0.5f;
    SourceMap map;
    for (int box = 1; box < TRY_COUNT; ++box) {
        const bool horizontal = !mixed || OtherTool::RandomSuccess(kHorizontalShare);
        const int width = horizontal ? Random::Int(MIN_BOX_WIDTH, MAX_BOX_WIDTH + 1) : 1;
        const int height = horizontal ? 1 : Random::Int(MIN_BOX_HALF_PERIMETER, MAX_BOX_HALF_PERIMETER);
        const CellArea bar{Random::Int(0, WIDTH - width + 1), Random::Int(0, HEIGHT - height + 1), width,
                           height};
        const CellArea ring{bar.x - 1, bar.y - 1, width + 2, height + 2};
        if (!map.IsBlank(ring)) continue;
        map.Fill(ring, cells::Code(box, cells::kRingKind));
        map.Fill(bar, cells::Code(box, cells::kSolidKind));
    }
    return map;
}

struct SourceMaps {
    SourceMap Map = ScatterBars(true);
    SourceMap AidMap = ScatterBars(false);
};

const SourceMaps& Sources() {
    static const SourceMaps sources;
    return sources;
}

Grid CutWindow(IntVec2 corner) {
    const SourceMap& source = OtherTool::RandomSuccess(0.5f) ? Sources().Map : Sources().AidMap;
    Grid map;
    Grid::kAll.ForEach([&](IntVec2 cell) {
        const bool open = cell.y >= kFirstOpenRow && cell.y <= kLastOpenRow;
        const bool besideWall = cell.x == 0 || cell.x == SINGLE_MAP_WIDTH - 1;
        const int code = open ? source.At(corner + cell) : cells::kReserved;
        map.Set(cell, besideWall && cells::IsEmpty(code) ? cells::kBesideWall : code);
    });
    return map;
}

void Furnish(SingleMapData& data, const Grid& map, const SegmentRecipe& recipe, int level) {
    Grid gunMap;
    data.mapRigidNodeArray = GetMapRigidArray(map);
    data.mapMonsterNodeArray = GetMapMonsterNoderArray(map, DrawMonsterShare(level));
    data.mapGunNodeArray = GetMapGunNodeArray(map, recipe.guns, kGunLane, gunMap);
    data.mapNailNodeArray = GetMapNailNodeArray(map, recipe.Nails(), gunMap, nullptr);
    data.mapPushNodeArray = GetMapPushNodeArray(map, recipe.pushBlocks, gunMap);
    data.superStarPosition = GetSuperStarPosition(map);
}

}  // namespace

void Init() {
    Sources();
}

SingleMapData GetSingleMapWithDefaultRandom(int buildLevel) {
    const int left = Random::Int(0, WIDTH - SINGLE_MAP_WIDTH);
    const int top = Random::Int(0, HEIGHT - SINGLE_MAP_HEIGHT);
    return GetSingleMap(left, top, buildLevel);
}

SingleMapData GetSingleMap(int left, int top, int buildLevel) {
    // Redrawing ends: a seal takes one box grown from wall to wall, and no bar starts that wide.
    while (true) {
        Grid map = CutWindow({left, top});
        const SegmentRecipe recipe = SegmentRecipe::Draw(buildLevel);
        SingleMapData data{.levelType = recipe.levelType};
        data.mapMovementNodeArray = GetMapMovementArray(map, recipe.moverSeeds, kMoverGrowthSteps);
        SingleMapGrowFat(map, recipe.growthCount);
        // A rectangle from wall to wall is one of the ways to fail this.
        if (!IsClimbable(map)) continue;
        Furnish(data, map, recipe, buildLevel);
        return data;
    }
}

}  // namespace brimblet::RandomMap
