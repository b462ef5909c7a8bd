#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics {
struct NativeBody;
class Simulation;
}  // namespace physics

/// The motions that a body does not make. A body with a frozen axis does not turn either.
struct Frozen {
    bool x = false;
    bool y = false;
    bool rotation = false;

    bool operator==(const Frozen&) const = default;
};

struct BodySettings {
    /// A kinematic body moves by its velocity alone: forces, gravity and contacts do nothing to it.
    bool kinematic = false;
    float mass = 1.0f;
    float damping = 0.0f;
    float angularDamping = 0.05f;
    float gravityScale = 1.0f;
    /// Never tunnels, not even through other moving bodies.
    bool bullet = false;
    Frozen frozen;
};

/// Lets physics move the object, with the colliders on it and below it. Each step writes the object's x, y
/// and z angle; writing the transform moves the body at once, also along a frozen axis. While the body is
/// disabled, its colliders take no part in physics.
class Body final : public Component {
public:
    Body() = default;
    explicit Body(const BodySettings& settings) : mSettings(settings) {}

    /// Reads 0 along a frozen axis.
    Vec2 Velocity() const;
    Body& SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    Body& SetAngularVelocity(float degreesPerSecond);
    /// Acts during the next step only.
    void AddForce(Vec2 force);

    const BodySettings& Settings() const { return mSettings; }
    bool IsKinematic() const { return mSettings.kinematic; }
    Body& SetKinematic(bool kinematic);
    Body& SetGravityScale(float scale);
    Body& SetFrozen(Frozen frozen);

private:
    friend class Collider;
    friend class physics::Simulation;

    void OnAdded() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Body& ApplySettings();
    void ApplyMass();
    void PinFrozenAxes();
    Vec2 WithoutFrozenAxes(Vec2 velocity) const;
    void FollowTransform();
    void WriteTransform();

    BodySettings mSettings;
    /// Null while the body is not live; the two velocities are kept here meanwhile.
    physics::NativeBody* mNative = nullptr;
    Vec2 mVelocity{0.0f};
    float mAngularVelocity = 0.0f;
    /// The transform as physics last saw it, to tell a real move from rounding.
    Vec2 mKnownPosition{0.0f};
    float mKnownAngle = 0.0f;
    bool mMoved = false;
};

}  // namespace engine
