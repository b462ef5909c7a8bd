/*
 * Ties colliders to depth: one component compares its own z with a limit on each frame, the other
 * acts only when a probe changes sides.
 */
#include "objects/blocks/DepthSwitches.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

namespace brimblet {

void ColliderAutoHS::OnFrame() {
    const bool solid = mTransform().Position().z <= z;
    if (BoxCollider* box = mBoxCollider2D()) box->SetEnabled(solid);
    if (CircleCollider* circle = mCircleCollider2D()) circle->SetEnabled(solid);
}

void ColliderEnableCheck::OnFrame() {
    if (!checkPoint) return;
    const float depth = checkPoint->Position().z;
    // Each state waits for the opposite sign, so a probe at exactly 0 changes nothing.
    const bool crossed = isColliderHide ? depth < 0.0f : depth > 0.0f;
    if (!crossed) return;
    isColliderHide = !isColliderHide;
    for (const Handle<Collider>& collider : targetArray) collider->SetEnabled(!isColliderHide);
}

}  // namespace brimblet
