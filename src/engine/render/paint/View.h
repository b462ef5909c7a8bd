#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

/// A point of the picture: pixels from its centre, and the value for the depth buffer.
struct Spot {
    Vec2 pixel;
    float depth;
};

/// An object's axes and origin as seen from the eye. Working from the eye keeps precision high up the world.
struct Pose {
    Vec3 x;
    Vec3 y;
    Vec3 z;
    Vec3 origin;

    Vec3 operator()(Vec3 local) const { return origin + x * local.x + y * local.y + z * local.z; }
    /// What a length in the object's xy plane is multiplied by.
    float Scale() const { return (Magnitude(x) + Magnitude(y)) * 0.5f; }
};

/// A projection along +z. Points given to it are relative to the eye.
struct View {
    Vec3 eye{0.0f};
    Vec2 zoom{1.0f};
    bool perspective = false;
    float nearPlane = -1.0f;
    float farPlane = 1.0f;
    /// Of the target, in pixels.
    Vec2 size{1.0f};

    Pose PoseOf(const glm::mat4& toWorld) const {
        return {Vec3(toWorld[0]), Vec3(toWorld[1]), Vec3(toWorld[2]), Vec3(toWorld[3]) - eye};
    }

    float Divisor(float distance) const { return perspective ? distance : 1.0f; }
    float PixelsPerUnit(float distance) const { return zoom.y * size.y * 0.5f / Divisor(distance); }

    Vec4 Clip(Vec3 point) const {
        return {point.x * zoom.x, point.y * zoom.y, ClipZ(point.z), Divisor(point.z)};
    }

    /// Its depth is that of a point `lift` nearer, so that ink wins over the surface that it lies on.
    Spot Project(Vec3 point, float lift = 0.004f) const {
        const float scale = 0.5f / Divisor(point.z);
        const float lifted = point.z - lift;
        return {{point.x * zoom.x * size.x * scale, point.y * zoom.y * size.y * scale},
                ClipZ(lifted) / Divisor(lifted)};
    }

    /// Whether a box in the world may show. The margin is for ink.
    bool Sees(Vec3 centre, Vec3 extent) const {
        constexpr float kMargin = 1.04f;
        const Vec3 at = centre - eye;
        const float reach = Divisor(at.z + extent.z) * kMargin;
        return (std::abs(at.y) - extent.y) * zoom.y < reach && (std::abs(at.x) - extent.x) * zoom.x < reach &&
               at.z + extent.z > nearPlane && at.z - extent.z < farPlane;
    }

private:
    float ClipZ(float distance) const {
        const float sum = farPlane + nearPlane;
        return (perspective ? distance * sum - 2.0f * farPlane * nearPlane : 2.0f * distance - sum) /
               (farPlane - nearPlane);
    }
};

}  // namespace engine
