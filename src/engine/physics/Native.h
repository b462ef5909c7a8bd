#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

// For this module's own sources: the public headers hold Box2D's objects as pointers to types that are
// never defined, and these are the conversions.
// NOLINTBEGIN(*-reinterpret-cast, performance-no-int-to-ptr)
namespace engine::physics {

struct NativeBody;

inline b2Body* Unwrap(NativeBody* body) {
    return reinterpret_cast<b2Body*>(body);
}
inline NativeBody* Wrap(b2Body* body) {
    return reinterpret_cast<NativeBody*>(body);
}
inline b2Fixture* Unwrap(NativeFixture* fixture) {
    return reinterpret_cast<b2Fixture*>(fixture);
}
inline NativeFixture* Wrap(b2Fixture* fixture) {
    return reinterpret_cast<NativeFixture*>(fixture);
}

inline void SetCollider(b2FixtureDef& definition, Collider& collider) {
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
}
inline Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

inline b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine::physics
// NOLINTEND(*-reinterpret-cast, performance-no-int-to-ptr)
