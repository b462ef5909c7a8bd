/*
 * Moves an object in a straight line to the anchor last chosen by the switch, and stops there.
 * After each move, the depth of an optional check point decides whether the child colliders are
 * on. Colliders that come back are tagged as dangerous, and the next frame makes the box rigid
 * again.
 */
#include "objects/movers/SwitchableMovement.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "objects/blocks/ConveyorBelts.h"
#include "utility/Tags.h"

namespace brimblet {

void SwitchableMovement::OnOpen() {
    Switchable::OnOpen();
    HeadFor(true);
}

void SwitchableMovement::OnClose() {
    Switchable::OnClose();
    HeadFor(false);
}

void SwitchableMovement::OnStart() {
    // Keeps an opening that came before the start, and replaces the default target, which is the
    // world's origin.
    HeadFor(mIsOpen);
}

void SwitchableMovement::OnFrame() {
    const BoxCollider* box = mChildBoxCollider2D();
    // Runs before the depth check, so a box that has just been shown stays dangerous until the
    // next frame.
    if (box != nullptr && box->Object().HasTag(tags::Danger)) box->Object().SetTag(tags::Rigid);

    Move();

    if (!colliderEnableCheckPoint) return;
    const float depth = colliderEnableCheckPoint->Position().z;
    if (depth > 0.0f && !isColliderHide) ColliderHide();
    if (depth < 0.0f && isColliderHide) ColliderShow();
}

void SwitchableMovement::HeadFor(bool open) {
    target = anchor[open ? 1 : 0]->Position();
    mIsOpen = open;
}

void SwitchableMovement::Move() {
    constexpr float kArrived = 0.00001f;
    const Vec3 way = target - focus->Position();
    const float distance = Magnitude(way);
    if (distance < kArrived) return;
    // Capped at what is left: with 0.02 to go and a frame's reach of 0.03, it moves 0.02 and lands
    // exactly.
    const Vec3 step = way * (std::min(distance, Speed * Clock::Delta()) / distance);
    focus->SetPosition(focus->Position() + step);
    if (speedOutput) speedOutput->Speed = Vec2(step);
}

void SwitchableMovement::ColliderHide() {
    for (Collider* collider : std::array<Collider*, 2>{mChildBoxCollider2D(), mChildCircleCollider2D()}) {
        if (collider != nullptr) collider->SetEnabled(false);
    }
    isColliderHide = true;
}

void SwitchableMovement::ColliderShow() {
    for (Collider* collider : std::array<Collider*, 2>{mChildBoxCollider2D(), mChildCircleCollider2D()}) {
        if (collider == nullptr) continue;
        collider->SetEnabled(true);
        collider->Object().SetTag(tags::Danger);
    }
    isColliderHide = false;
}

void MovementSwitchComponent::OnOpen() {
    // Closing comes first, so a mover in both lists ends up open.
    for (const auto& mover : switchableMovementTargetComponentCloseArrray) mover->OnClose();
    for (const auto& mover : switchableMovementTargetComponentOpenArrray) mover->OnOpen();
}

}  // namespace brimblet
