/*
 * Works on the cell grid of a map: fattens its boxes, turns their solid cells into rectangles, and
 * tests whether there is a way up. Growth relies on the ring of free cells round a box, which
 * marks where it may spread and keeps boxes apart. The other two passes only read the map and keep
 * their own marks in a second grid.
 */
#include <array>

#include "engine/core/Random.h"
#include "levels/map/RandomMap.h"

namespace brimblet::RandomMap {
namespace {

constexpr std::array kSides{IntVec2::Left, IntVec2::Right, IntVec2::Down, IntVec2::Up};

// A box may spread onto a cell of its own ring if the cell behind is its solid and no other ring
// comes within one cell. For box 3 the cell holds 302 and the source 301; a 402 nearby stops it,
// as does the ring beside the walls.
bool CanGrowOnto(const Grid& map, IntVec2 cell, IntVec2 direction) {
    const int ring = map.At(cell);
    if (!cells::IsRing(ring)) return false;
    const IntVec2 source = cell - direction;
    constexpr IntVec2 kInnerEnd{SINGLE_MAP_WIDTH - 1, SINGLE_MAP_HEIGHT - 1};
    if (!IntVec2Ex::IsTrigger(source, kInnerEnd, IntVec2::One)) return false;
    if (map.At(source) != cells::Code(cells::BoxOf(ring), cells::kSolidKind)) return false;
    return map.All(CellArea::Around(cell), [ring](int code) { return !cells::IsRing(code) || code == ring; });
}

// Extends to the right first, then up by full rows. Both loops end at the grid's edge, since the
// code for outside is not solid.
CellArea LargestSolidFrom(const Grid& map, IntVec2 corner) {
    CellArea area{corner.x, corner.y, 1, 1};
    while (cells::IsSolid(map.At({area.x + area.width, area.y}))) ++area.width;
    while (map.All({area.x, area.y + area.height, area.width, 1}, cells::IsSolid)) ++area.height;
    return area;
}

}  // namespace

std::vector<IntVec2> EightDirectionArray(int x, int y) {
    std::vector<IntVec2> neighbours;
    CellArea::Around({x, y}).ForEach([&](IntVec2 cell) {
        if (Grid::Has(cell) && cell != IntVec2{x, y}) neighbours.push_back(cell);
    });
    return neighbours;
}

void SingleMapGrowFat(Grid& map, int randomCount) {
    for (int i = 0; i < randomCount; ++i)
        SingleMapGrowFatOnce(map, kSides[Random::Int(0, std::ssize(kSides))]);
}

void SingleMapGrowFatOnce(Grid& map, IntVec2 direction) {
    // All boxes grow from the same picture, so that none has an advantage.
    std::vector<IntVec2> grown;
    Grid::kAll.ForEach([&](IntVec2 cell) {
        if (CanGrowOnto(map, cell, direction)) grown.push_back(cell);
    });
    for (const IntVec2 cell : grown) {
        const int ring = map.At(cell);
        map.Set(cell, cells::Code(cells::BoxOf(ring), cells::kSolidKind));
        for (const IntVec2 neighbour : EightDirectionArray(cell.x, cell.y)) {
            // Only empty cells join the ring, so the rings of other boxes and reserved cells stay
            // as they are.
            if (cells::IsEmpty(map.At(neighbour))) map.Set(neighbour, ring);
        }
    }
}

std::vector<MapRigidNode> GetMapRigidArray(const Grid& map) {
    std::vector<MapRigidNode> nodes;
    Grid covered;
    Grid::kAll.ForEach([&](IntVec2 cell) {
        // A covered cell starts no rectangle of its own. Two solid cells with three above them,
        // aligned on the left, give a 2 by 2 and then a 1 by 1.
        if (covered.At(cell) != 0 || !cells::IsSolid(map.At(cell))) return;
        const CellArea area = LargestSolidFrom(map, cell);
        covered.Fill(area, 1);
        const Vec2 size(area.width, area.height);
        nodes.push_back({{cell.ToVector2().x, cell.ToVector2().y, size.x, size.y}});
    });
    return nodes;
}

bool IsClimbable(const Grid& map) {
    Grid reached;
    std::vector<IntVec2> frontier;
    const auto reach = [&](IntVec2 cell) {
        // Cells outside the grid are turned away here too: they read as -1, not 0.
        if (reached.At(cell) != 0 || cells::IsSolid(map.At(cell))) return;
        reached.Set(cell, 1);
        frontier.push_back(cell);
    };
    CellArea{0, 0, SINGLE_MAP_WIDTH, 1}.ForEach(reach);
    while (!frontier.empty()) {
        const IntVec2 cell = frontier.back();
        frontier.pop_back();
        if (cell.y == SINGLE_MAP_HEIGHT - 1) return true;
        for (const IntVec2 side : kSides) reach(cell + side);
    }
    return false;
}

}  // namespace brimblet::RandomMap
