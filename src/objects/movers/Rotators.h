#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

class ConveyorBelts;

/// An arm that turns with the round clock and keeps what rides on it upright.
class RotateComponent : public QyvBehaviour {
public:
    /// What rides on the arm; may be empty.
    Handle<Transform> target;
    /// Degrees per second, counter-clockwise.
    float AngleSpeed = 0.0f;
    /// Where the rider's speed is written; may be empty.
    Handle<ConveyorBelts> outputConveyorBelts;

private:
    void OnFrame() override;
};

/// Spins a saw's blade with the round clock.
class TargetRotate : public QyvBehaviour {
public:
    Handle<Transform> rotateTarget;

    /// For setting a scene up: gives the blade its natural size again.
    void AddMesh() { rotateTarget->SetLocalScale(Vec3(1.0f)); }

private:
    void OnFrame() override;
};

}  // namespace brimblet
