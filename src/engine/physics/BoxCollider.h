/*
 * Gives a collider a rectangular outline, stored as corners so that GetOutline can return a view
 * of them.
 */
#pragma once

#include <array>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}) : mCorners(CornersOf(size)) {}

    Vec2 Size() const { return mCorners[2] - mCorners[0]; }
    BoxCollider& SetSize(Vec2 size) {
        mCorners = CornersOf(size);
        NoteReshaped();
        return *this;
    }

private:
    static std::array<Vec2, 4> CornersOf(Vec2 size) {
        const Vec2 half = size * 0.5f;
        // Counter-clockwise from the lower left: size (2, 1) gives (-1, -0.5), (1, -0.5), (1,
        // 0.5), (-1, 0.5). Size() relies on corners 0 and 2 being opposite.
        return {-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}};
    }

    Outline GetOutline() const override { return {.corners = mCorners}; }

    std::array<Vec2, 4> mCorners;
};

}  // namespace engine
