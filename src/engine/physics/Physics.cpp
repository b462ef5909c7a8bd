/*
 * Casts rays against the colliders and edits the table of layers that meet. CastRay first applies
 * pending scene changes, then has a HitCollector visit the fixtures whose bounds the ray may
 * cross, keeping the nearest hits in the caller's span. The layer functions change rows of masks
 * in Simulation, which its contact filter reads.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

namespace engine::Physics {
namespace {

using physics::FromNative;
using physics::Simulation;
using physics::ToNative;

/// What an unlimited ray comes to.
constexpr float kLongestRay = 1000.0f;

/// Keeps the nearest hits of one ray. It walks the broad phase itself, because the world's own ray cast
/// skips a shape that holds the ray's origin.
class HitCollector {
public:
    HitCollector(const Ray& ray, float length, std::span<RayHit> hits)
        : mRay(ray), mLength(length), mHits(hits) {}

    std::span<RayHit> Hits() const { return mHits.first(mCount); }

    /// Box2D calls this by name. A positive answer shortens the ray to that share; -1 leaves it.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        b2Fixture* fixture = static_cast<b2FixtureProxy*>(BroadPhase().GetUserData(proxyId))->fixture;
        if ((Simulation::LayerMaskOf(fixture) & mRay.layers) == 0) return -1.0f;
        if (fixture->IsSensor() && !mRay.seesTriggers) return -1.0f;

        const Vec2 direction = Normalized(mRay.direction);
        // These values stand if the origin lies inside the shape, since RayCast is then skipped: a
        // hit at distance 0 that faces back along the ray.
        b2RayCastOutput found{ToNative(-direction), 0.0f};
        if (!fixture->TestPoint(input.p1) && !fixture->RayCast(&found, input, 0)) return -1.0f;

        Collider& collider = physics::ColliderOf(fixture);
        // The fraction is a share of the full ray even after shortening, because Box2D lowers only
        // the limit and keeps both end points.
        const float distance = found.fraction * mLength;
        Insert({&collider.Object(), &collider, mRay.origin + direction * distance, FromNative(found.normal),
                distance});
        // Once the span is full, nothing beyond its last hit can matter. With a length of 10 and
        // the last hit at 4, the ray is cut to 0.4. A 0 ends the walk. CastRay has made sure that
        // the span is not empty.
        return mCount == mHits.size() ? mHits.back().distance / mLength : -1.0f;
    }

    static const b2BroadPhase& BroadPhase() {
        return Simulation::Get().World().GetContactManager().m_broadPhase;
    }

private:
    void Insert(const RayHit& hit) {
        if (mCount == mHits.size() && hit.distance >= mHits.back().distance) return;
        // Takes a free slot, or else the last one, whose hit is lost. With 2, 5 and 9 in a full
        // span, a hit at 4 pushes out the 9 and moves the 5 up, leaving 2, 4, 5.
        std::size_t slot = mCount < mHits.size() ? mCount++ : mCount - 1;
        for (; slot > 0 && mHits[slot - 1].distance > hit.distance; --slot) mHits[slot] = mHits[slot - 1];
        mHits[slot] = hit;
    }

    const Ray& mRay;
    float mLength;
    std::span<RayHit> mHits;
    std::size_t mCount = 0;
};

}  // namespace

std::span<RayHit> CastRay(const Ray& ray, std::span<RayHit> hits) {
    // An infinite length would give an end point that is not finite.
    const float length = std::min(ray.length, kLongestRay);
    const Vec2 end = ray.origin + Normalized(ray.direction) * length;
    // Box2D asserts that a ray has some length.
    if (hits.empty() || Distance(ray.origin, end) <= 0.0f) return {};

    // Otherwise the ray would meet colliders where they stood at the last catch-up.
    Simulation::Get().CatchUpWithScene();
    HitCollector collector(ray, length, hits);
    HitCollector::BroadPhase().RayCast(&collector, {ToNative(ray.origin), ToNative(end), 1.0f});
    return collector.Hits();
}

void SeparateAllLayers() {
    // Clears a layer's bit for itself too, so objects on the same layer stop meeting as well.
    for (int layer = 0; layer < kLayerCount; ++layer)
        Simulation::Get().LayersMet(static_cast<Layer>(layer)) = 0;
}

void LetLayersMeet(Layer layer, LayerMask others) {
    Simulation::Get().LayersMet(layer) |= others;
    for (int index = 0; index < kLayerCount; ++index) {
        const auto other = static_cast<Layer>(index);
        // Both rows are set because the filter reads only the row of whichever fixture comes
        // first.
        if ((others & MaskOf(other)) != 0) Simulation::Get().LayersMet(other) |= MaskOf(layer);
    }
}

bool LayersMeet(Layer a, Layer b) {
    return (Simulation::Get().LayersMet(a) & MaskOf(b)) != 0;
}

std::chrono::nanoseconds SolverTime() {
    return Simulation::Get().SolverTime();
}

}  // namespace engine::Physics
