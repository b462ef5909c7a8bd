#pragma once

#include "objects/movers/TrackMover.h"

namespace brimblet {

/// A mover for hand-built levels that pulls its target along the track by force, and can start late.
class MovementComponent : public TrackMover {
public:
    /// Units per second.
    float speed = 1.0f;
    /// What moves; it needs a body.
    Handle<Transform> target;
    /// The round time at which it sets out.
    float startDelayTime = 0.0f;

    /// It stands still until this has been called.
    void InitWithRandomMapData(Vec3 endPointLocalPosition);
    void SetStartDelayTime(float time) { startDelayTime = time; }

private:
    void OnFrame() override;

    Handle<ConstantForce> targetForce;
    Handle<Body> targetRigidbody;
};

}  // namespace brimblet
