#pragma once

#include "engine/physics/Body.h"
#include "objects/blocks/ConveyorBelts.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A loose box that the hero kicks by jumping off its side. Its object has a body and a `ConveyorBelts`.
class RigidBox : public QyvBehaviour {
public:
    void AddForce(Vec2 force) { mRigidbody2D()->AddForce(force); }

private:
    static constexpr float kCarriedShare = 0.8f;

    void OnFrame() override {
        if (!_Belts) _Belts = Object().Get<ConveyorBelts>();
        _Belts->Speed = mRigidbody2D()->Velocity() * kCarriedShare;
    }

    Handle<ConveyorBelts> _Belts;
};

}  // namespace brimblet
