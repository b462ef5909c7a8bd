/*
 * Makes random choices by chance or by weight, and builds the star mesh. The mesh is a flat ring
 * of ten corners with one centre point in front and one behind, joined by a fan of triangles on
 * each side. StarMesh builds it on the first call and hands the same object to every later caller,
 * so a change to it shows wherever it is used.
 */
#include "utility/OtherTool.h"

#include <numeric>

#include "engine/render/Mesh.h"
#include "utility/VectorTool.h"

namespace brimblet::OtherTool {
namespace {

std::shared_ptr<Mesh> BuildStar() {
    constexpr int kCorners = 10;
    constexpr int kNearCentre = kCorners;
    constexpr int kFarCentre = kCorners + 1;
    constexpr float kInnerRadius = 0.6f;
    constexpr float kUvStep = 0.01f;

    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kCorners; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart.
        const Vec2 up{0.0f, i % 2 == 0 ? 1.0f : kInnerRadius};
        const float turn = VectorTool::ToPi(static_cast<float>(i) * 360.0f / kCorners);
        mesh->vertices.emplace_back(VectorTool::VectorClockwiseRotate(up, turn), 0.0f);
        mesh->uvs.emplace_back(kUvStep * static_cast<float>(i), 0.0f);
    }
    // These two must follow the corners directly, since kNearCentre and kFarCentre are their
    // indexes, 10 and 11.
    for (const float z : {-0.5f, 0.5f}) {
        mesh->vertices.emplace_back(0.0f, 0.0f, z);
        mesh->uvs.emplace_back(1.0f, 1.0f);
    }
    mesh->normals.assign(mesh->vertices.size(), {0.0f, 1.0f, 0.0f});

    const auto addTriangle = [&](int centre, int from, int to) {
        // The remainder closes the ring: corner 10 is corner 0 again.
        for (const int index : {centre, from % kCorners, to % kCorners}) mesh->triangles.push_back(index);
    };
    for (int i = 0; i < kCorners; ++i) addTriangle(kNearCentre, i, i + 1);
    // Goes round the other way, starting with 11, 0, 9, so that this side faces away from the near
    // one.
    for (int i = 0; i < kCorners; ++i) addTriangle(kFarCentre, kCorners - i, kCorners - i - 1);
    return mesh;
}

}  // namespace

bool RandomSuccess(float rate) {
    return rate >= Random::Float(0.0f, 1.0f);
}

int UnevenRandom(std::span<const float> values) {
    const int last = static_cast<int>(values.size()) - 1;
    if (last <= 0) return last;
    const float sum = std::accumulate(values.begin(), values.end(), 0.0f);
    float draw = Random::Float(0.0f, 1.0f);
    for (int i = 0; i < last; ++i) {
        // With weights 1 and 3, a draw of 0.6 leaves 0.35 after the first share of 0.25, so index
        // 1 is returned.
        draw -= values[i] / sum;
        if (draw <= 0.0f) return i;
    }
    // The last index takes whatever is left, so rounding in the shares cannot run past the end.
    return last;
}

const std::shared_ptr<Mesh>& StarMesh() {
    static const std::shared_ptr<Mesh> _starMesh = BuildStar();
    return _starMesh;
}

}  // namespace brimblet::OtherTool
