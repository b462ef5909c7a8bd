/*
 * Lays out straight tracks for moving platforms and clears the map around them. Seeds of two cells
 * are sown on random free cells, then all grow in turn on a private grid, where they block each
 * other. Afterwards each track cell reserves its surroundings in the real map, and the seeds that
 * grew long enough become nodes.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "levels/map/RandomMap.h"
#include "utility/OtherTool.h"

namespace brimblet::RandomMap {
namespace {

// The pass works on a grid of its own, in which boxes count as free: a track may cut through one.
constexpr int kFree = 0;
// Must differ from `kReservedKind`, or cells that were reserved beforehand would be cleared as if
// they were tracks.
constexpr int kTrack = 1;

// Counts growth steps, not cells: three steps make a track four cells long.
constexpr int kShortestTrack = 3;
constexpr int kTrackMargin = 3;

/// Two cells side by side that grow into a track, two cells wide.
struct MovementSeed {
    IntVec2 point1;
    IntVec2 point2;
    IntVec2 direction;
    IntVec2 size{};

    void Grow(Grid& map) {
        const IntVec2 next1 = point1 + direction + size;
        const IntVec2 next2 = point2 + direction + size;
        // Both cells advance or neither does, which keeps the end square. Marks are never removed,
        // so a seed blocked once stays at its size.
        if (map.At(next1) != kFree || map.At(next2) != kFree) return;
        size = size + direction;
        map.Set(next1, kTrack);
        map.Set(next2, kTrack);
    }

    MapMovementNode ToNode() const {
        const int left = std::min(point1.x, point2.x) + std::min(size.x, 0);
        const int bottom = std::min(point1.y, point2.y) + std::min(size.y, 0);
        const IntVec2 length = IntVec2Ex::Abs(size);
        // Growth of 4 to the right from column 5 covers columns 5 to 9, giving x 4 and width 7:
        // five cells and a margin at each end. Growth of 4 to the left covers 1 to 5, giving x 0
        // and the same width.
        return {left - 1, bottom - 1, length.x + kTrackMargin, length.y + kTrackMargin, direction.x == 0};
    }
};

std::vector<MovementSeed> SowSeeds(Grid& tracks, int count) {
    std::array<int, SINGLE_MAP_WIDTH * SINGLE_MAP_HEIGHT> IndexArray{};
    std::iota(IndexArray.begin(), IndexArray.end(), 0);
    OtherTool::RandomSequence(IndexArray);
    std::array sides{IntVec2::Up, IntVec2::Down, IntVec2::Right, IntVec2::Left};

    std::vector<MovementSeed> seeds;
    for (const int index : IndexArray) {
        if (std::ssize(seeds) >= count) break;
        const IntVec2 cell{index % SINGLE_MAP_WIDTH, index / SINGLE_MAP_WIDTH};
        if (tracks.At(cell) != kFree) continue;
        OtherTool::RandomSequence(sides);
        const auto side = std::find_if(sides.begin(), sides.end(),
                                       [&](IntVec2 each) { return tracks.At(cell + each) == kFree; });
        if (side == sides.end()) continue;
        // Swapping x and y turns the growth at right angles to the pair: a partner above makes the
        // track grow right, one to the left makes it grow down.
        seeds.push_back({cell, cell + *side, {side->y, side->x}});
        tracks.Set(cell, kTrack);
        tracks.Set(cell + *side, kTrack);
    }
    return seeds;
}

}  // namespace

std::vector<MapMovementNode> GetMapMovementArray(Grid& map, int count, int maxLength) {
    Grid tracks;
    Grid::kAll.ForEach([&](IntVec2 cell) {
        if (cells::IsReserved(map.At(cell))) tracks.Set(cell, cells::kReservedKind);
    });

    std::vector<MovementSeed> seeds = SowSeeds(tracks, count);
    // One step per seed and round, so that the first seeds do not use up the room of the later
    // ones.
    for (int step = 0; step < maxLength; ++step) {
        for (MovementSeed& seed : seeds) seed.Grow(tracks);
    }

    // A seed that stayed short gets no mover, but still clears its place.
    Grid::kAll.ForEach([&](IntVec2 cell) {
        if (tracks.At(cell) == kTrack) map.Fill(CellArea::Around(cell), cells::kReserved);
    });
    std::vector<MapMovementNode> nodes;
    for (const MovementSeed& seed : seeds) {
        if (seed.size.RectDistance(IntVec2::Zero) >= kShortestTrack) nodes.push_back(seed.ToNode());
    }
    return nodes;
}

}  // namespace brimblet::RandomMap
