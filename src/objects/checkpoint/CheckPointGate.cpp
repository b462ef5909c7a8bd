/*
 * Plays the opening in steps: colliders go off at once, the boxes leave when the padlock calls
 * back, and the sofa grows in after a delay.
 */
#include "objects/checkpoint/CheckPointGate.h"

#include "engine/physics/BoxCollider.h"
#include "objects/checkpoint/CubeShinDisappear.h"
#include "objects/checkpoint/GrowIn.h"
#include "objects/checkpoint/LittleLock.h"

namespace brimblet {

void CheckPointGate::SetCheckPointToThis() {
    constexpr float kSofaDelay = 0.2f;
    littleLock->Play({*this, &CheckPointGate::CheckpointTriggerDisappera});
    // The colliders go with their boxes, so a second opening may find none.
    for (const auto& collider : colliderNeedDisable) {
        if (collider) collider->SetEnabled(false);
    }
    // Runs on its own timer and does not wait for the padlock.
    After(kSofaDelay, &CheckPointGate::SofaShow);
}

void CheckPointGate::SofaShow() {
    sofaShowup->Play();
}

void CheckPointGate::CheckpointTriggerDisappera() {
    for (const auto& box : checkpointTriggerDisappearAnimArray) {
        if (box) box->Play();
    }
}

}  // namespace brimblet
