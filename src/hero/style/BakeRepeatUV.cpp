/*
 * Multiplies the cube's texture coordinates once, at the start, by the object's local size, so
 * later scaling or a parent's scale has no effect.
 */
#include "hero/style/BakeRepeatUV.h"

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace brimblet {
namespace {

/// The vertices of the two faces that look along an axis.
using Faces = std::array<std::size_t, 8>;
constexpr Faces kXFaces{16, 17, 18, 19, 20, 21, 22, 23};
constexpr Faces kYFaces{4, 5, 8, 9, 12, 13, 14, 15};
constexpr Faces kZFaces{0, 1, 2, 3, 6, 7, 10, 11};

}  // namespace

void BakeRepeatUV::OnStart() {
    std::vector<Vec2>& uvs = mMeshFilter()->OwnMesh().uvs;
    const auto repeat = [&uvs](const Faces& faces, Vec2 times) {
        for (const std::size_t vertex : faces) uvs.at(vertex) *= times;
    };
    const Vec3 size = Object().GetTransform().LocalScale() * scale;
    // Each pair of faces takes the two axes that it spans: a local scale of (4, 1, 2) repeats the
    // x faces 2 by 1.
    repeat(kXFaces, {size.z, size.y});
    repeat(kYFaces, {size.x, size.z});
    repeat(kZFaces, {size.x, size.y});
}

}  // namespace brimblet
