#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

class ConveyorBelts;

/// A block that is shoved right and left on the beat of the round clock, and stops at what it hits. Its
/// object has a body and a constant force.
class FreedomPush : public QyvBehaviour {
public:
    /// Added to the round clock; set by the builders.
    float StartDelay = 0.0f;
    Handle<ConveyorBelts> speedOutput;

private:
    void OnFrame() override;
    void OnCollisionBegin(const Contact& contact) override;

    bool mRightward = false;
    bool _collisionHappen = false;
};

}  // namespace brimblet
