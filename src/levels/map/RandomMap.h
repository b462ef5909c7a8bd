#pragma once

#include <optional>
#include <vector>

#include "levels/map/CellGrid.h"
#include "levels/map/SingleMapData.h"

/// Turns a level number into a segment: it cuts a window out of a large map of bars, grows the bars into
/// boxes and places the objects, one pass a kind. It needs no scene.
namespace brimblet::RandomMap {

inline constexpr int SINGLE_MAP_WIDTH = 12;
inline constexpr int SINGLE_MAP_HEIGHT = 32;
/// The size of the source maps.
inline constexpr int WIDTH = 128;
inline constexpr int HEIGHT = 128;
inline constexpr int MIN_BOX_WIDTH = 3;
inline constexpr int MAX_BOX_WIDTH = 10;
inline constexpr int MIN_BOX_HALF_PERIMETER = 3;
inline constexpr int MAX_BOX_HALF_PERIMETER = 10;
/// One more than the number of bars tried on each source map.
inline constexpr int TRY_COUNT = 2000;

using Grid = CellGrid<SINGLE_MAP_WIDTH, SINGLE_MAP_HEIGHT>;

/// Builds the source maps, the first time only.
void Init();

/// A segment from a random window.
SingleMapData GetSingleMapWithDefaultRandom(int buildLevel);
/// A segment from the window whose lower-left source cell is (left, top). It can always be climbed through.
SingleMapData GetSingleMap(int left, int top, int buildLevel);

// The passes, in the order they run.

/// Also reserves the movers' tracks in `map`, whatever stood there.
std::vector<MapMovementNode> GetMapMovementArray(Grid& map, int count, int maxLength);
/// Thickens the boxes `randomCount` times, each time toward a random side.
void SingleMapGrowFat(Grid& map, int randomCount);
/// Thickens every box by one cell toward `direction`, where it would not come near another.
void SingleMapGrowFatOnce(Grid& map, IntVec2 direction);
/// Rectangles that cover the solid cells; they may overlap.
std::vector<MapRigidNode> GetMapRigidArray(const Grid& map);
/// Whether free cells, joined by their sides, lead from the bottom row to the top row.
bool IsClimbable(const Grid& map);
/// Takes the share `countIndex` of the cells on top of boxes.
std::vector<MapMonsterNode> GetMapMonsterNoderArray(const Grid& map, float countIndex);
/// Each gun gets a clear lane of `spaceAllow` cells. Flags the cells next to each in `outputFlagMap`.
std::vector<MapGunNode> GetMapGunNodeArray(const Grid& map, int count, int spaceAllow, Grid& outputFlagMap);
/// Nails come in strips, so up to two more than `count`. `outputFlagMap` may be null.
std::vector<MapNailNode> GetMapNailNodeArray(const Grid& map, int count, const Grid& gunMap,
                                             Grid* outputFlagMap);
std::vector<MapPushNode> GetMapPushNodeArray(const Grid& map, int count, const Grid& gunMap);
/// The chance of a star grows with every segment that had none.
std::optional<Vec3> GetSuperStarPosition(const Grid& map);

/// The neighbours of a cell that lie inside the grid.
std::vector<IntVec2> EightDirectionArray(int x, int y);

}  // namespace brimblet::RandomMap
