/*
 * Generates a segment for a level and lists its contents as JSON: rigid blocks as rectangles,
 * other things as points. The map comes straight from the generator, without a scene being loaded.
 */
#include "drive/Reports.h"
#include "levels/map/RandomMap.h"

namespace brimblet::drive {
namespace {

// An array of two numbers; the depth is left out.
Json Point(Vec3 position) {
    return {position.x, position.y};
}

template <class Node>
Json Points(const std::vector<Node>& nodes) {
    // Made an array from the start, so that no nodes give [] and not null.
    Json points = Json::array();
    for (const Node& node : nodes) points.push_back(Point(node.LocalPosition()));
    return points;
}

}  // namespace

Json ReportMap(int level) {
    const SingleMapData map = RandomMap::GetSingleMapWithDefaultRandom(level);
    Json rigids = Json::array();
    for (const MapRigidNode& node : map.mapRigidNodeArray) {
        // Four numbers per block: the lower corner's x and y, then width and height.
        const glm::ivec4 cells(node.rect.Min(), node.rect.Size());
        rigids.push_back({cells.x, cells.y, cells.z, cells.w});
    }
    // "star" is null in a segment that has none, so its key is present either way.
    return {{"levelType", map.levelType},
            {"rigids", rigids},
            {"movers", Points(map.mapMovementNodeArray)},
            {"monsters", Points(map.mapMonsterNodeArray)},
            {"guns", Points(map.mapGunNodeArray)},
            {"nails", Points(map.mapNailNodeArray)},
            {"pushes", Points(map.mapPushNodeArray)},
            {"star", map.superStarPosition ? Point(*map.superStarPosition) : Json()}};
}

}  // namespace brimblet::drive
