/*
 * Carries a scene object's motion into Box2D and back. Settings and velocities are kept in fields
 * and reach the native body while there is one, between OnEnable and OnDisable. A moved transform
 * is only noted by OnMoved; FollowTransform hands it to Box2D before the next step or ray cast,
 * and WriteTransform brings the result back after a step. Both compare with the known position and
 * angle, so that what one side wrote does not count as news to the other.
 */
#include "engine/physics/Body.h"

#include <utility>

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using physics::FromNative;
using physics::Simulation;
using physics::ToNative;
using physics::Unwrap;

Vec2 Body::Velocity() const {
    // The joint that holds a frozen axis may leave a little speed along it, so the native value is
    // masked too.
    return WithoutFrozenAxes(mNative != nullptr ? FromNative(Unwrap(mNative)->GetLinearVelocity())
                                                : mVelocity);
}

Body& Body::SetVelocity(Vec2 velocity) {
    // Kept whole, frozen axes included, so that SetFrozen can find the part that Box2D was not
    // given.
    mVelocity = velocity;
    if (mNative != nullptr) Unwrap(mNative)->SetLinearVelocity(ToNative(WithoutFrozenAxes(velocity)));
    return *this;
}

float Body::AngularVelocity() const {
    return mNative != nullptr ? Degrees(Unwrap(mNative)->GetAngularVelocity()) : mAngularVelocity;
}

Body& Body::SetAngularVelocity(float degreesPerSecond) {
    mAngularVelocity = degreesPerSecond;
    // Box2D would take an angular velocity even for a body of fixed rotation, and turn it.
    if (mNative != nullptr && !Unwrap(mNative)->IsFixedRotation()) {
        Unwrap(mNative)->SetAngularVelocity(Radians(degreesPerSecond));
    }
    return *this;
}

void Body::AddForce(Vec2 force) {
    // Without a native body the force is dropped, not kept for later.
    if (mNative != nullptr) Unwrap(mNative)->ApplyForceToCenter(ToNative(force), true);
}

Body& Body::SetKinematic(bool kinematic) {
    return std::exchange(mSettings.kinematic, kinematic) == kinematic ? *this : ApplySettings();
}

Body& Body::SetGravityScale(float scale) {
    mSettings.gravityScale = scale;
    return ApplySettings();
}

Body& Body::SetFrozen(Frozen frozen) {
    // A velocity that was set just before, along an axis that is freed now, still counts.
    const Vec2 moving = Velocity();
    // Velocity() has to be read before this, while the old axes still mask it. With x frozen, a
    // velocity set to (3, 1) and y since slowed to 0.5, freeing x gives (3, 0.5): x from the
    // field, y from Box2D.
    const Frozen before = std::exchange(mSettings.frozen, frozen);
    SetVelocity({before.x ? mVelocity.x : moving.x, before.y ? mVelocity.y : moving.y});
    return ApplySettings();
}

void Body::OnEnable() {
    const Transform& transform = Object().GetTransform();
    mKnownPosition = transform.Position();
    mKnownAngle = transform.Angles().z;

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToNative(mKnownPosition);
    definition.angle = Radians(mKnownAngle);
    mNative = physics::Wrap(Simulation::Get().World().CreateBody(&definition));
    Simulation::Get().Add(*this);
    // The settings go first: a change of fixed rotation clears the angular velocity in Box2D, and
    // SetAngularVelocity asks whether the rotation is fixed.
    ApplySettings().SetVelocity(mVelocity).SetAngularVelocity(mAngularVelocity);

    // A collider that has no fixture yet, or hangs on something else, queues itself here and gets
    // its fixture on this body at the next catch-up.
    Object().Walk([](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->OnRearranged();
        }
    });
}

void Body::OnDisable() {
    // Read while Box2D still has them, so that the next OnEnable goes on at the same speed.
    mVelocity = Velocity();
    mAngularVelocity = AngularVelocity();
    // Each Release takes one fixture off the list, which ends the loop, and leaves no collider
    // pointing at a fixture that DestroyBody frees. It also calls ApplyMass, so mNative must stay
    // set until after it.
    b2Body* native = Unwrap(mNative);
    while (b2Fixture* fixture = native->GetFixtureList()) physics::ColliderOf(fixture).Release();
    Simulation::Get().World().DestroyBody(native);
    Simulation::Get().Remove(*this);
    mNative = nullptr;
}

void Body::OnMoved() {
    // A body is queued once per catch-up, however often it moves, and not for the moves that
    // WriteTransform makes.
    if (mNative == nullptr || mMoved || Simulation::Get().IsWriting(this)) return;
    mMoved = true;
    Simulation::Get().NoteMoved(*this);
}

Body& Body::ApplySettings() {
    // Until OnEnable the settings just wait in mSettings.
    if (mNative == nullptr) return *this;
    b2Body* native = Unwrap(mNative);
    // A change of type or of fixed rotation makes Box2D work out the mass from the fixtures again,
    // so ApplyMass has to come after both.
    native->SetType(mSettings.kinematic ? b2_kinematicBody : b2_dynamicBody);
    native->SetLinearDamping(mSettings.damping);
    native->SetAngularDamping(mSettings.angularDamping);
    native->SetGravityScale(mSettings.gravityScale);
    native->SetBullet(mSettings.bullet);
    native->SetFixedRotation(mSettings.frozen != Frozen{});
    ApplyMass();
    PinFrozenAxes();
    return *this;
}

void Body::ApplyMass() {
    // The mass is spread evenly over the colliders, and the body turns about its object's origin.
    b2Body* native = Unwrap(mNative);
    float area = 0.0f;
    float inertia = 0.0f;
    for (const b2Fixture* each = native->GetFixtureList(); each != nullptr; each = each->GetNext()) {
        b2MassData part{};
        each->GetShape()->ComputeMass(&part, 1.0f);
        area += part.mass;
        inertia += part.I;
    }
    const b2MassData whole{
        mSettings.mass, {0.0f, 0.0f}, area > 0.0f ? inertia / area * mSettings.mass : 0.0f};
    native->SetMassData(&whole);
}

void Body::PinFrozenAxes() {
    b2Body* native = Unwrap(mNative);
    b2World& world = Simulation::Get().World();
    // The old rail would go on holding the body to the line where it was made.
    if (const b2JointEdge* old = native->GetJointList()) world.DestroyJoint(old->joint);

    const Frozen frozen = mSettings.frozen;
    if (mSettings.kinematic || !(frozen.x || frozen.y)) return;
    b2PrismaticJointDef rail;
    // The rail runs along the free axis through the body's present position. With both axes frozen
    // it runs along y, and the limits, 0 and 0 by default, hold y as well.
    rail.Initialize(&Simulation::Get().Ground(), native, native->GetPosition(),
                    frozen.x ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
    rail.enableLimit = frozen.x && frozen.y;
    world.CreateJoint(&rail);
}

Vec2 Body::WithoutFrozenAxes(Vec2 velocity) const {
    return {mSettings.frozen.x ? 0.0f : velocity.x, mSettings.frozen.y ? 0.0f : velocity.y};
}

void Body::FollowTransform() {
    // Cleared even without a native body, or OnMoved would not queue this body again once it is
    // enabled.
    mMoved = false;
    if (mNative == nullptr) return;
    const Transform& transform = Object().GetTransform();
    const Vec2 position = transform.Position();
    const float angle = transform.Angles().z;
    if (position == mKnownPosition && angle == mKnownAngle) return;

    mKnownPosition = position;
    mKnownAngle = angle;
    Unwrap(mNative)->SetTransform(ToNative(position), Radians(angle));
    // The rail remembers the place and angle it was made at, and would pull the body back there.
    PinFrozenAxes();
}

void Body::WriteTransform() {
    const b2Body* native = Unwrap(mNative);
    Transform& transform = Object().GetTransform();
    if (const Vec2 position = FromNative(native->GetPosition()); position != mKnownPosition) {
        transform.SetPosition({position, transform.Position().z});
        // Read back instead of copied: a trip through the parent's transform may round, and
        // FollowTransform compares for exact equality.
        mKnownPosition = transform.Position();
    }
    // Compared in radians, as FollowTransform set it; a trip back to degrees could differ by
    // rounding alone.
    if (!native->IsFixedRotation() && native->GetAngle() != Radians(mKnownAngle)) {
        const Vec3 angles = transform.Angles();
        transform.SetAngles({angles.x, angles.y, Degrees(native->GetAngle())});
        mKnownAngle = transform.Angles().z;
    }
}

}  // namespace engine
