/*
 * Owns the Box2D world and steps it in the engine's physics phase. A step applies scene changes,
 * solves, writes the bodies back and only then dispatches contacts, so behaviours find the
 * transforms up to date and the solver idle.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

Simulation& Simulation::Get() {
    // Never destroyed: colliders may go after the end of main().
    static auto* simulation = new Simulation;
    return *simulation;
}

Simulation::Simulation() : mWorld({0.0f, Physics::kGravity}) {
    mLayersMet.fill(kAllLayers);
    mWorld.SetAllowSleeping(false);
    mWorld.SetContactFilter(this);
    mWorld.SetContactListener(&mContacts);
    // A default definition makes a static body at the origin, to which the rails of frozen bodies
    // are fixed.
    const b2BodyDef ground;
    mGround = mWorld.CreateBody(&ground);
    engine::World::AddSystem(engine::World::Phase::Physics, [this] { Step(); });
}

void Simulation::CatchUpWithScene() {
    // Bodies first: a collider is placed relative to its body.
    for (const Handle<Body>& body : mMovedBodies) {
        // The handle is empty if the body was destroyed after it was queued.
        if (body) body->FollowTransform();
    }
    mMovedBodies.clear();
    for (const Handle<Collider>& collider : mStaleColliders) {
        if (collider) collider->Rebuild();
    }
    mStaleColliders.clear();
}

void Simulation::Step() {
    CatchUpWithScene();

    const auto start = std::chrono::steady_clock::now();
    mWorld.Step(Clock::Delta(), kVelocityIterations, kPositionIterations);
    mSolverTime += std::chrono::steady_clock::now() - start;

    for (Body* body : mBodies) {
        // Set before the write, so that OnMoved can tell this move from one made by game code.
        mWriting = body;
        body->WriteTransform();
    }
    mWriting = nullptr;
    mContacts.Dispatch();
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // One row is enough as long as the table is symmetric, which LetLayersMeet sees to.
    return (LayersMet(ColliderOf(a).mLayer) & LayerMaskOf(b)) != 0;
}

}  // namespace engine::physics
