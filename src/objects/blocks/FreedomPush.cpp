/*
 * Pushes a block with a constant force that turns round every half cycle of the round clock. A hit
 * clears force and velocity, and `_collisionHappen` then holds the block still until the next
 * turn.
 */
#include "objects/blocks/FreedomPush.h"

#include "engine/physics/Body.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Contact.h"
#include "hero/BigBridge.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/Impact.h"
#include "utility/Tags.h"

namespace brimblet {

void FreedomPush::OnFrame() {
    constexpr float kCycle = 5.0f;
    constexpr float kShove = 2000.0f;
    // Round time 1 with a delay of 2 gives 3 / 5 = 0.6, so rightward; shares below 0.5 mean left.
    const bool rightward = std::fmod((BigBridge::Value::RoundTime() + StartDelay) / kCycle, 1.0f) >= 0.5f;
    if (rightward != mRightward) {
        mRightward = rightward;
        mConstantForce2D()->force = {rightward ? kShove : -kShove, 0.0f};
        _collisionHappen = false;
    }
    // Nothing damps it, so a coin or a grave caught behind it would otherwise set it adrift.
    if (_collisionHappen) mRigidbody2D()->SetVelocity({});
    speedOutput->Speed = mRigidbody2D()->Velocity();
}

void FreedomPush::OnCollisionBegin(const Contact& contact) {
    const Tag tag = contact.other.GetTag();
    // Contacts after the first are ignored, so each shove is felt at most once.
    if (_collisionHappen || (tag != tags::Rigid && tag != tags::Saws && tag != tags::Push)) return;
    mRigidbody2D()->SetVelocity({});
    mConstantForce2D()->force = {};
    _collisionHappen = true;
    FeelImpactAt(mTransform().Position());
}

}  // namespace brimblet
