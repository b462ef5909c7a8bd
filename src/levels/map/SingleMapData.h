#pragma once

#include <optional>
#include <vector>

#include "utility/Engine.h"

// What the generator hands to a builder. The records hold cells; their getters give positions in the map's
// own space, where a cell is 0.5 units square and the grid covers x from -3 to 3 and y from 0 to 16.
namespace brimblet {

/// A point given in cell edges: cell (x, y) spans x to x + 1 and y to y + 1.
Vec3 MapPoint(Vec2 edges);
Vec3 CellCentre(Vec2 cell);

/// A mover's track with a margin of one cell. Its platform of 2 by 2 cells starts at the lower-left end.
class MapMovementNode {
public:
    MapMovementNode(int x, int y, int width, int height, bool isVertical)
        : x(x), y(y), width(width), height(height), isVertical(isVertical) {}

    Vec3 LocalPosition() const;
    /// The far end of the travel, relative to `LocalPosition`.
    Vec3 EndPointLocalPosition() const;
    bool IsVertical() const { return isVertical; }

private:
    int x;
    int y;
    int width;
    int height;
    bool isVertical;
};

struct MapRigidNode {
    Rect rect;

    Vec3 LocalPosition() const { return MapPoint(rect.Center()); }
    Vec3 LocalScale() const;
};

struct MapMonsterNode {
    /// The builder chooses the kind, so the type is not kept.
    MapMonsterNode(int /*type*/, float x, float y) : sourcePosition(x, y) {}

    Vec2 sourcePosition;

    Vec3 LocalPosition() const { return CellCentre(sourcePosition); }
};

struct MapNailNode {
    MapNailNode(Vec2 position, Vec2 direction, float timeFlag)
        : sourceDirection(direction), sourcePosition(position), timeFlag(timeFlag) {}

    /// From the nail's cell toward the block or wall that carries it.
    Vec2 sourceDirection;
    Vec2 sourcePosition;
    /// 0 or 1 for the first nail of a strip, and a little more for each further one.
    float timeFlag;

    /// The centre of the carrying cell.
    Vec3 LocalPosition() const { return CellCentre(sourcePosition + sourceDirection); }
    /// Turns a nail that points left away from its carrier.
    Vec3 LocalEular() const;
};

struct MapGunNode {
    MapGunNode(Vec2 direction, float x, float y) : direction(direction), sourcePosition(x, y) {}

    /// The way it fires.
    Vec2 direction;
    Vec2 sourcePosition;

    /// On the face that carries it.
    Vec3 LocalPosition() const { return CellCentre(sourcePosition - direction * 0.5f); }
    /// Turns a gun that fires to the right into its direction.
    Vec3 LocalEular() const;
};

struct MapPushNode {
    /// The cells that a push block needs.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

    MapPushNode(float x, float y) : sourcePosition(x, y) {}

    /// The lower-left one of them.
    Vec2 sourcePosition;

    Vec3 LocalPosition() const { return MapPoint(sourcePosition + Vec2(kColumns, kRows) * 0.5f); }
};

/// One generated segment.
struct SingleMapData {
    // The values of `levelType`. Low levels are not of any type, and leave it at 0.
    static constexpr int kPushBlockType = 0;
    static constexpr int kGunType = 1;
    static constexpr int kMazeType = 3;

    std::vector<MapMovementNode> mapMovementNodeArray;
    std::vector<MapRigidNode> mapRigidNodeArray;
    std::vector<MapMonsterNode> mapMonsterNodeArray;
    std::vector<MapNailNode> mapNailNodeArray;
    std::vector<MapGunNode> mapGunNodeArray;
    std::vector<MapPushNode> mapPushNodeArray;
    std::optional<Vec3> superStarPosition;
    int levelType = 0;
};

}  // namespace brimblet
