/*
 * Converts the cell records into positions, scales and turns in the map's own space. All positions
 * pass through `MapPoint`, so the cell size and left edge are applied in one place.
 */
#include "levels/map/SingleMapData.h"

#include "utility/VectorTool.h"

namespace brimblet {
namespace {

constexpr float kCellSize = 0.5f;
constexpr float kLeftEdge = -3.0f;
constexpr int kPlatformCells = 2;
constexpr int kMarginCells = 1;

Vec3 TurnOnto(Vec2 from, Vec2 to) {
    return {0.0f, 0.0f, -VectorTool::ClockwiseAngle(from, to)};
}

}  // namespace

Vec3 MapPoint(Vec2 edges) {
    return {edges.x * kCellSize + kLeftEdge, edges.y * kCellSize, 0.0f};
}

Vec3 CellCentre(Vec2 cell) {
    return MapPoint(cell + 0.5f);
}

Vec3 MapMovementNode::LocalPosition() const {
    // For x 4 the margin and half the platform lead to edge 6, which is 0 in map space.
    return MapPoint(Vec2(x, y) + (kMarginCells + kPlatformCells * 0.5f));
}

Vec3 MapMovementNode::EndPointLocalPosition() const {
    // A width of 7 leaves 3 cells of travel, or 1.5 units.
    const int cellsTravelled = (isVertical ? height : width) - kPlatformCells - 2 * kMarginCells;
    const float travel = static_cast<float>(cellsTravelled) * kCellSize;
    return isVertical ? Vec3(0.0f, travel, 0.0f) : Vec3(travel, 0.0f, 0.0f);
}

Vec3 MapRigidNode::LocalScale() const {
    return {rect.Size() * kCellSize, 1.0f};
}

Vec3 MapNailNode::LocalEular() const {
    return TurnOnto({-1.0f, 0.0f}, -sourceDirection);
}

Vec3 MapGunNode::LocalEular() const {
    return TurnOnto({1.0f, 0.0f}, direction);
}

}  // namespace brimblet
