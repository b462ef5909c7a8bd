/*
 * Makes a block vanish and return by switching its collider and sprite together, while its object
 * stays active.
 */
#include "objects/blocks/LockRigid.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace brimblet {

void LockRigid::OnOpen() {
    Switchable::OnOpen();
    SetPresent(false);
}

void LockRigid::OnClose() {
    Switchable::OnClose();
    SetPresent(true);
}

void LockRigid::SetPresent(bool present) const {
    // Either component may be missing and is then skipped.
    if (BoxCollider* collider = mBoxCollider2D()) collider->SetEnabled(present);
    if (SpriteRenderer* sprite = mSpriteRenderer()) sprite->SetEnabled(present);
}

}  // namespace brimblet
