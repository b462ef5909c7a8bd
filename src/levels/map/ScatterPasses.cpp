/*
 * Gathers the cells that pass a test, shuffles them and takes from the front, which makes each
 * choice random without repeats. The three passes differ in the test and in when they stop. The
 * star's odds are the only state that outlives a call.
 */
#include "levels/map/RandomMap.h"
#include "utility/OtherTool.h"

// The passes that pick among single cells: monsters, push blocks and the super star.
namespace brimblet::RandomMap {
namespace {

// Shared by all segments. It is 0.18 after three misses in a row and exceeds 1 after seventeen.
float superStarRatio = 0.0f;

template <class Test>
std::vector<IntVec2> ShuffledCells(Test&& test) {
    std::vector<IntVec2> found;
    Grid::kAll.ForEach([&](IntVec2 cell) {
        if (test(cell)) found.push_back(cell);
    });
    OtherTool::RandomSequence(found);
    return found;
}

}  // namespace

std::vector<MapMonsterNode> GetMapMonsterNoderArray(const Grid& map, float countIndex) {
    std::vector<IntVec2> tops = ShuffledCells([&](IntVec2 cell) {
        return cells::IsRing(map.At(cell)) && cells::IsSolid(map.At(cell + IntVec2::Down));
    });
    // Rounds down: 10 tops at a share of 0.25 give 2 monsters. The clamp keeps the resize from
    // growing the list, which would add cells that were never found.
    tops.resize(static_cast<std::size_t>(static_cast<float>(tops.size()) * Clamp01(countIndex)));

    std::vector<MapMonsterNode> nodes;
    nodes.reserve(tops.size());
    for (const IntVec2 cell : tops) nodes.emplace_back(1, cell.x, cell.y);
    return nodes;
}

std::vector<MapPushNode> GetMapPushNodeArray(const Grid& map, int count, const Grid& gunMap) {
    // A block starting here needs columns 7 to 10.
    constexpr int kLastStartColumn = 7;
    const std::vector<IntVec2> corners = ShuffledCells([&](IntVec2 cell) {
        const CellArea area{cell.x, cell.y, MapPushNode::kColumns, MapPushNode::kRows};
        return cell.x <= kLastStartColumn && map.All(area, cells::IsEmpty);
    });

    // A push block sweeps its rows from wall to wall: they are its own, and must hold no gun.
    std::vector<MapPushNode> nodes;
    Grid taken;
    for (const IntVec2 corner : corners) {
        if (std::ssize(nodes) >= count) break;
        const CellArea band{0, corner.y, SINGLE_MAP_WIDTH, MapPushNode::kRows};
        // The middle row is enough, because guns flag their neighbours: with the corner in row 10,
        // a gun in row 10, 11 or 12 leaves a flag in row 11, while one in row 9 or 13 does not.
        if (!taken.IsBlank(band) || !gunMap.IsBlank({0, corner.y + 1, SINGLE_MAP_WIDTH, 1})) continue;
        nodes.emplace_back(corner.x, corner.y);
        taken.Fill(band, 1);
    }
    return nodes;
}

std::optional<Vec3> GetSuperStarPosition(const Grid& map) {
    constexpr float kChancePerSegment = 0.06f;
    if (!OtherTool::RandomSuccess(superStarRatio)) {
        superStarRatio += kChancePerSegment;
        return std::nullopt;
    }
    const std::vector<IntVec2> empty =
        ShuffledCells([&](IntVec2 cell) { return cells::IsEmpty(map.At(cell)); });
    // The odds are kept when there is no room, so the next segment tries with the same chance.
    if (empty.empty()) return std::nullopt;
    superStarRatio = 0.0f;
    return CellCentre(empty.front().ToVector2());
}

}  // namespace brimblet::RandomMap
