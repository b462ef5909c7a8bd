#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The convex hull of three to eight points.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points) : mPoints(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return mPoints; }

private:
    Outline GetOutline() const override { return {.corners = mPoints}; }

    std::vector<Vec2> mPoints;
};

}  // namespace engine
