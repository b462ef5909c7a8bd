/*
 * Makes the stock cube and measures the box round a mesh. The cube is computed from six face
 * directions rather than listed point by point, and each call makes a new one. The box takes in
 * the plain vertices as well as the prisms, strokes and pictures, and is kept in the mesh after
 * the first request, so later changes to the geometry do not reach it.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

MeshPtr Mesh::Cube() {
    struct Face {
        Vec3 normal;
        Vec3 up;
        std::array<int, 4> corners;
    };
    // `corners` says where in the vertex arrays a face's four corners go, in the order of
    // `cornerUvs`. Together the six lists must use each index from 0 to 23 once, or a vertex would
    // stay unset.
    const std::array<Face, 6> faces{{{{0, 0, 1}, {0, 1, 0}, {0, 1, 2, 3}},
                                     {{0, 0, -1}, {0, 1, 0}, {6, 7, 10, 11}},
                                     {{0, 1, 0}, {0, 0, 1}, {4, 5, 8, 9}},
                                     {{0, -1, 0}, {0, 0, 1}, {12, 13, 14, 15}},
                                     {{-1, 0, 0}, {0, 1, 0}, {16, 17, 18, 19}},
                                     {{1, 0, 0}, {0, 1, 0}, {20, 21, 22, 23}}}};
    const std::array<Vec2, 4> cornerUvs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    auto cube = std::make_shared<Mesh>();
    cube->vertices.resize(faces.size() * cornerUvs.size());
    cube->normals.resize(cube->vertices.size());
    cube->uvs.resize(cube->vertices.size());
    for (const Face& face : faces) {
        const Vec3 right = glm::cross(face.normal, face.up);
        for (std::size_t i = 0; i < cornerUvs.size(); ++i) {
            const Vec2 uv = cornerUvs[i];
            const auto vertex = static_cast<std::size_t>(face.corners[i]);
            // From the cube's centre, half a unit out to the face, then up to half a unit along
            // it. Vertex 0 has normal +z, right -x and uv (0, 0), which gives (0.5, -0.5, 0.5).
            cube->vertices[vertex] = face.normal * 0.5f + right * (uv.x - 0.5f) + face.up * (uv.y - 0.5f);
            cube->normals[vertex] = face.normal;
            cube->uvs[vertex] = uv;
        }
        // Corners 0, 2, 1 and 1, 2, 3 share a diagonal and wind the same way: the cross product of
        // a triangle's first two edges points along the face's normal.
        for (const std::size_t i : {0U, 2U, 1U, 1U, 2U, 3U}) cube->triangles.push_back(face.corners[i]);
    }
    return cube;
}

const Mesh::Bounds& Mesh::GetBounds() const {
    if (mMeasured) return mBounds;
    mMeasured = true;
    // The box starts inside out, so that the first point covered sets both of its ends.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    const auto cover = [&](Vec3 point, float radius = 0.0f) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    };
    for (const Vec3 vertex : vertices) cover(vertex);
    for (const Prism& prism : prisms) {
        for (const Vec2 point : prism.cover) {
            cover({point, prism.front});
            cover({point, prism.back});
        }
    }
    for (const Stroke& stroke : strokes) {
        // The radius pads both ends along every axis, z included, since a stroke turns to face the
        // camera.
        cover(stroke.from, stroke.radius);
        cover(stroke.to, stroke.radius);
    }
    for (const Picture& picture : pictures) {
        cover({picture.rect.Min(), picture.z});
        cover({picture.rect.Max(), picture.z});
    }
    // `extent` is half the size: x from -1 to 3 gives centre 1 and extent 2. With nothing to
    // cover, the box is still inside out and `mBounds` keeps its zeros.
    if (min.x <= max.x) mBounds = {(min + max) * 0.5f, (max - min) * 0.5f};
    return mBounds;
}

}  // namespace engine
