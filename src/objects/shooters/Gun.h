#pragma once

#include <limits>

#include "objects/DangerObject.h"

namespace brimblet {

/// Fires a pooled projectile once a cycle while the hero is near. The cycle runs on the round clock, so guns
/// with the same delay fire in step, on every peer of a race too. The first shot ends the first cycle.
class Gun : public DangerObject {
public:
    float Interval = 1.0f;
    /// The round time at which the first cycle begins.
    float StartDelay = 1.0f;
    /// The gun points from its own origin toward this.
    Handle<Transform> muzzle;
    float speed = 0.0f;
    /// A type of the `BulletPool`.
    int gunType = 0;
    /// Optional; played with each projectile.
    Handle<ParticleSystem> muzzleSmoke;

    /// The round time at which a switch released the gun; it adds to the delay.
    void SetSwitchDelayTime(float time) { switchDelayTime = time; }
    /// From the origin to the muzzle.
    Vec2 Direction() const { return Vec2(muzzle->Position() - Object().Position()); }
    /// The share of the cycle that had passed in the last frame near the hero.
    float Phase() const { return currentTime / Interval; }
    /// In seconds; very many before the first.
    float SinceShot() const { return Clock::Now() - mShotTime; }

protected:
    void OnFrame() override;
    /// Once a cycle, shortly before the shot.
    virtual void Ready() {}
    virtual void Fire();

private:
    float switchDelayTime = 0.0f;
    /// Seconds into the cycle.
    float currentTime = 0.0f;
    bool hasReady = false;
    float mShotTime = std::numeric_limits<float>::lowest();
};

}  // namespace brimblet
