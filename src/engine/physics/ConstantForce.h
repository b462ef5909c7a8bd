#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Pushes its object's body in every physics step.
class ConstantForce final : public Behaviour {
public:
    Vec2 force{0.0f};

private:
    void OnPhysicsStep() override {
        if (force == Vec2{0.0f}) return;
        if (!mBody) mBody = Object().Get<Body>();
        if (mBody) mBody->AddForce(force);
    }

    Handle<Body> mBody;
};

}  // namespace engine
