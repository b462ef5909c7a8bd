#pragma once

#include <array>
#include <chrono>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Native.h"

namespace engine::physics {

/// The one Box2D world, and the two-way traffic between it and the scene's transforms. Changes in the scene
/// are only noted, and are carried over together before the next step or ray cast.
class Simulation final : private b2ContactFilter {
public:
    static Simulation& Get();

    b2World& World() { return mWorld; }
    /// A static body at the origin, to pin frozen axes to.
    b2Body& Ground() { return *mGround; }

    void Add(Body& body) { mBodies.push_back(&body); }
    void Remove(Body& body) { std::erase(mBodies, &body); }
    void NoteMoved(Body& body) { mMovedBodies.emplace_back(body); }
    void NoteStale(Collider& collider) { mStaleColliders.emplace_back(collider); }
    void CatchUpWithScene();

    /// True while the result of a step is being written into that body's transform.
    bool IsWriting(const Body* body) const { return body != nullptr && body == mWriting; }

    LayerMask& LayersMet(Layer layer) { return mLayersMet[static_cast<std::size_t>(layer)]; }
    std::chrono::nanoseconds SolverTime() const { return mSolverTime; }

    static LayerMask LayerMaskOf(b2Fixture* fixture) { return MaskOf(ColliderOf(fixture).mLayer); }

private:
    Simulation();

    void Step();
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    ContactQueue mContacts;
    b2World mWorld;
    b2Body* mGround = nullptr;
    std::array<LayerMask, kLayerCount> mLayersMet{};
    std::vector<Body*> mBodies;
    std::vector<Handle<Body>> mMovedBodies;
    std::vector<Handle<Collider>> mStaleColliders;
    const Body* mWriting = nullptr;
    std::chrono::nanoseconds mSolverTime{0};
};

}  // namespace engine::physics
