#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A meeting of two objects, as one of them sees it. It goes to the behaviours on the collider's object and
/// on its body's object, once however many colliders of the two objects touch, and holds during that call
/// only.
struct Contact {
    /// The object that carries `otherCollider`.
    SceneObject& other;
    Collider& collider;
    Collider& otherCollider;
    /// Where the two colliders' objects were when they first met; they have moved on since.
    Vec2 position;
    Vec2 otherPosition;
};

}  // namespace engine
