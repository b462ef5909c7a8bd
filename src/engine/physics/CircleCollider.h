#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Stays a circle under any scale: the greater of the x and y scales counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : mRadius(radius) {}

    float Radius() const { return mRadius; }

private:
    Outline GetOutline() const override { return {.radius = mRadius}; }

    float mRadius;
};

}  // namespace engine
