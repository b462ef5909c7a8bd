/*
 * Places nails in strips of one to three along boxes and side walls. The finder first lists every
 * strip that has a carrier, with many of them overlapping; the list is then shuffled and strips
 * are accepted until there are enough nails. Overlaps are settled only at that point, by checking
 * each strip's surroundings against the nails already placed.
 */
#include <algorithm>

#include "levels/map/RandomMap.h"
#include "utility/OtherTool.h"

namespace brimblet::RandomMap {
namespace {

constexpr int kLastColumn = SINGLE_MAP_WIDTH - 1;
constexpr int kLongestStrip = 3;
/// Each nail of a strip lags this much behind the one before, so that the strip ripples.
constexpr float kRipple = 0.04f;

/// One to three nails in a line.
struct MultiNailStruct {
    /// Toward what carries them.
    IntVec2 direction;
    CellArea points;

    /// The area that must hold no earlier nail. Near the left or bottom edge it is shifted, not cut.
    CellArea checkRect() const {
        // A single nail at (5, 5) checks columns and rows 3 to 6: two cells to the left and below,
        // one to the right and above. At column 0 it checks columns 0 to 3. The strip's own cells
        // are always inside, so no cell gets two nails.
        return {std::max(0, points.x - 2), std::max(0, points.y - 2), points.width + 3, points.height + 3};
    }
};

// Keeps references to both maps, which must outlive it.
class StripFinder {
public:
    StripFinder(const Grid& map, const Grid& gunMap) : mMap(map), mGunMap(gunMap) {}

    std::vector<MultiNailStruct> FindAll() {
        Grid::kAll.ForEach([this](IntVec2 cell) {
            AddSingle({cell.x, cell.y, 1, 1});
            // There is no edge check here: strips that run past the right or top edge are handed
            // on to `IsFree` as well.
            for (int length = 2; length <= kLongestStrip; ++length) AddRow({cell.x, cell.y, length, 1});
            for (int length = 2; length <= kLongestStrip; ++length) AddColumn({cell.x, cell.y, 1, length});
        });
        // Empties the finder, so it is good for one call.
        return std::move(mStrips);
    }

private:
    bool IsFree(CellArea strip) const { return mMap.All(strip, cells::IsRing) && mGunMap.IsBlank(strip); }

    bool HasBlockAt(CellArea strip, IntVec2 side) const {
        return mMap.All({strip.x + side.x, strip.y + side.y, strip.width, strip.height}, cells::IsSolid);
    }

    static bool HasWallAt(CellArea strip, IntVec2 side) {
        return (side == IntVec2::Left && strip.x == 0) || (side == IntVec2::Right && strip.x == kLastColumn);
    }

    void AddOnBlock(CellArea strip, IntVec2 side) {
        if (HasBlockAt(strip, side)) mStrips.push_back({side, strip});
    }

    void AddSingle(CellArea strip) {
        if (!IsFree(strip)) return;
        // The first carrier found wins, so a cell yields at most one single nail, and sideways
        // carriers go before those below and above.
        for (const IntVec2 side : {IntVec2::Left, IntVec2::Right, IntVec2::Down, IntVec2::Up}) {
            if (HasWallAt(strip, side) || HasBlockAt(strip, side)) return mStrips.push_back({side, strip});
        }
    }

    void AddRow(CellArea strip) {
        if (!IsFree(strip)) return;
        // A row between two boxes is listed twice, once for each carrier; at most one of the two
        // can be placed.
        AddOnBlock(strip, IntVec2::Down);
        AddOnBlock(strip, IntVec2::Up);
    }

    void AddColumn(CellArea strip) {
        if (!IsFree(strip)) return;
        if (HasWallAt(strip, IntVec2::Right)) return mStrips.push_back({IntVec2::Right, strip});
        if (HasWallAt(strip, IntVec2::Left)) {
            // Only the cell beside the lower nail counts: a pair at column 0, rows 10 and 11, is
            // dropped unless (1, 10) is empty. Single nails and strips of three skip this test.
            const bool crampedPair = strip.height == 2 && !cells::IsEmpty(mMap.At({1, strip.y}));
            if (!crampedPair) mStrips.push_back({IntVec2::Left, strip});
            return;
        }
        AddOnBlock(strip, IntVec2::Left);
        AddOnBlock(strip, IntVec2::Right);
    }

    const Grid& mMap;
    const Grid& mGunMap;
    std::vector<MultiNailStruct> mStrips;
};

}  // namespace

std::vector<MapNailNode> GetMapNailNodeArray(const Grid& map, int count, const Grid& gunMap,
                                             Grid* outputFlagMap) {
    if (count == 0) return {};
    std::vector<MultiNailStruct> strips = StripFinder(map, gunMap).FindAll();
    OtherTool::RandomSequence(strips);

    std::vector<MapNailNode> nodes;
    Grid nails;
    for (const MultiNailStruct& strip : strips) {
        // Tested between strips, never inside one, so an accepted strip is always completed.
        if (std::ssize(nodes) >= count) break;
        if (!nails.IsBlank(strip.checkRect())) continue;
        // Drawn once per strip. With phase 1, three nails get 1, 1.04 and 1.08.
        const auto phase = static_cast<float>(Random::Int(0, 2));
        strip.points.ForEach([&](IntVec2 cell) {
            const auto place = static_cast<float>(cell.RectDistance({strip.points.x, strip.points.y}));
            nodes.emplace_back(cell.ToVector2(), strip.direction.ToVector2(), phase + kRipple * place);
        });
        nails.Fill(strip.points, 1);
    }
    // Replaces the caller's grid instead of adding to it; with a `count` of 0 the grid is left as
    // it was.
    if (outputFlagMap != nullptr) *outputFlagMap = nails;
    return nodes;
}

}  // namespace brimblet::RandomMap
