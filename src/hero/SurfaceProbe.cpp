/*
 * Casts a ray between two points on the hero and describes the first hit whose tags make it a
 * surface. Cast filters the hits, and Learn refills the one remembered Surface when the collider
 * differs from the last, so meeting the same collider again costs no component lookups. Callers
 * get a pointer to that remembered Surface, whose contents a later Cast of the same probe may
 * replace.
 */
#include "hero/SurfaceProbe.h"

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/ElasticityPlatform.h"
#include "objects/blocks/NotSafePlatform.h"
#include "objects/blocks/RigidBox.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet {
namespace {

constexpr std::size_t kHitsExamined = 3;
constexpr LayerMask kSeenLayers = layers::kSolid | MaskOf(layers::NetHero);
/// Slower than this, a box counts as standing still.
constexpr float kRetreatSpeed = 0.01f;

}  // namespace

std::optional<float> Surface::CrushingEdge(Vec2 outward) const {
    if (box == nullptr) return {};
    const Body* body = box->AttachedBody();
    // With `outward` (0, -1), a box rising at 2 gives a dot product of -2 and is ruled out. A box
    // without a body counts as standing still.
    if (body != nullptr && Dot(body->Velocity(), outward) <= -kRetreatSpeed) return {};
    // Takes the collider as centred on its object and unrotated: at y 5, with size 1 and scale 2,
    // the lower edge is 4.
    const Vec2 edges =
        Vec2(object->Position()) + outward * 0.5f * box->Size() * Vec2(object->GetTransform().Scale());
    return outward.x != 0.0f ? edges.x : edges.y;
}

const Surface* SurfaceProbe::Cast(const CheckPoints& points) {
    const Vec2 from = points[0]->Position();
    // Measured before the shift is added, so the shift moves the ray sideways or along without
    // changing its direction or length.
    const Vec2 way = Vec2(points[1]->Position()) - from;
    std::array<RayHit, kHitsExamined> hits;
    for (const RayHit& hit : Physics::CastRay({from + mShift, way, Magnitude(way), kSeenLayers}, hits)) {
        if (!Accepts(*hit.object)) continue;
        if (mKnown != hit.collider) Learn(*hit.collider);
        return &mSurface;
    }
    return nullptr;
}

bool SurfaceProbe::Accepts(const SceneObject& object) const {
    return object.HasTag(tags::Rigid) || object.HasTag(tags::Push) ||
           (mSees == Sees::BlocksAndHeroes && object.HasTag(tags::NetHero));
}

void SurfaceProbe::Learn(Collider& collider) {
    SceneObject& object = collider.Object();
    mKnown = collider;
    mSurface = {&object,
                dynamic_cast<BoxCollider*>(&collider),
                object.Get<ConveyorBelts>(),
                object.Get<ElasticityPlatform>(),
                object.Get<NotSafePlatform>(),
                object.Get<RigidBox>()};
}

}  // namespace brimblet
