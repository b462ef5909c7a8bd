/*
 * Picks random places for guns on the faces of boxes and on the side walls. Each grid cell is
 * reduced to a firing direction, then kept only if the lane in front is empty. The kept spots are
 * shuffled and taken in turn until the count is reached or none are left. The flags set around
 * each gun are what the nail and push block passes read later, so this pass has to run before
 * them.
 */
#include "levels/map/RandomMap.h"
#include "utility/OtherTool.h"

namespace brimblet::RandomMap {
namespace {

struct GunSpot {
    IntVec2 cell;
    IntVec2 direction;
};

/// The cell and its two neighbours at right angles to `direction`.
CellArea Across(IntVec2 cell, IntVec2 direction) {
    return direction.x != 0 ? CellArea{cell.x, cell.y - 1, 1, 3} : CellArea{cell.x - 1, cell.y, 3, 1};
}

/// The way a gun on this cell would fire: away from a flat face three cells long, or from a side wall.
std::optional<IntVec2> FiringDirection(const Grid& map, IntVec2 cell) {
    const int ring = map.At(cell);
    if (!cells::IsRing(ring)) return std::nullopt;
    // Compares whole codes, not just the kind, so ring cells of two different boxes do not pass as
    // one face.
    const auto sameRing = [ring](int code) { return code == ring; };
    const auto awayFromFace = [&](IntVec2 direction) -> std::optional<IntVec2> {
        if (map.All(Across(cell - direction, direction), cells::IsSolid)) return direction;
        if (map.All(Across(cell + direction, direction), cells::IsSolid)) return direction * -1;
        return std::nullopt;
    };

    // Once these three upright cells match, the flat test further down is skipped, even if no face
    // is found.
    if (map.All(Across(cell, IntVec2::Right), sameRing)) {
        // In an outer column the wall itself carries the gun, so no solid face is asked for.
        if (cell.x == 0) return IntVec2::Right;
        if (cell.x == SINGLE_MAP_WIDTH - 1) return IntVec2::Left;
        return awayFromFace(IntVec2::Right);
    }
    if (map.All(Across(cell, IntVec2::Down), sameRing)) return awayFromFace(IntVec2::Down);
    return std::nullopt;
}

bool HasClearLane(const Grid& map, const GunSpot& spot, int length) {
    // A gun at (0, 10) firing right with length 2 needs columns 1 and 2 empty in rows 9 to 11.
    for (int step = 1; step <= length; ++step) {
        if (!map.All(Across(spot.cell + spot.direction * step, spot.direction), cells::IsEmpty)) return false;
    }
    return true;
}

}  // namespace

std::vector<MapGunNode> GetMapGunNodeArray(const Grid& map, int count, int spaceAllow, Grid& outputFlagMap) {
    if (count == 0) return {};
    std::vector<GunSpot> spots;
    Grid::kAll.ForEach([&](IntVec2 cell) {
        const std::optional<IntVec2> direction = FiringDirection(map, cell);
        if (direction && HasClearLane(map, {cell, *direction}, spaceAllow))
            spots.push_back({cell, *direction});
    });
    OtherTool::RandomSequence(spots);

    std::vector<MapGunNode> nodes;
    Grid besideGun;
    for (const GunSpot& spot : spots) {
        if (std::ssize(nodes) == count) break;
        // Spacing depends on this call's own marks alone, whatever `outputFlagMap` held before.
        if (!besideGun.IsBlank(CellArea::Around(spot.cell))) continue;
        nodes.emplace_back(spot.direction.ToVector2(), spot.cell.x, spot.cell.y);
        for (const IntVec2 neighbour : EightDirectionArray(spot.cell.x, spot.cell.y)) {
            besideGun.Set(neighbour, 1);
            outputFlagMap.Set(neighbour, 1);
        }
    }
    return nodes;
}

}  // namespace brimblet::RandomMap
