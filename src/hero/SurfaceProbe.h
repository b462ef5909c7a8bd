#pragma once

#include <array>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace brimblet {

class ConveyorBelts;
class ElasticityPlatform;
class NotSafePlatform;
class RigidBox;

/// Two points on the hero; a ray runs from the first to the second, along one of its sides.
using CheckPoints = std::array<Handle<Transform>, 2>;

/// Something solid beside the hero, with whichever of these components its object has.
struct Surface {
    SceneObject* object = nullptr;
    /// Null for any other shape.
    BoxCollider* box = nullptr;
    ConveyorBelts* belts = nullptr;
    ElasticityPlatform* elastic = nullptr;
    NotSafePlatform* crumbling = nullptr;
    RigidBox* kickable = nullptr;

    /// The box's edge on the side that `outward`, a unit vector along an axis, points to. Nothing for
    /// another shape, or for a box that is moving back from that edge and so cannot crush.
    std::optional<float> CrushingEdge(Vec2 outward) const;
};

/// One of the hero's eight rays. It looks a surface's components up only when it meets a new one.
class SurfaceProbe {
public:
    /// A ceiling is never another player's hero.
    enum class Sees { BlocksAndHeroes, Blocks };

    explicit SurfaceProbe(Vec2 shift = Vec2{0.0f}, Sees sees = Sees::BlocksAndHeroes)
        : mShift(shift), mSees(sees) {}

    /// The nearest surface along the points, moved by the probe's shift; null if there is none.
    const Surface* Cast(const CheckPoints& points);

private:
    bool Accepts(const SceneObject& object) const;
    void Learn(Collider& collider);

    Vec2 mShift;
    Sees mSees;
    Handle<Collider> mKnown;
    Surface mSurface;
};

}  // namespace brimblet
