#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Native.h"

namespace engine::physics {

/// Notes contacts while the solver runs and reports them afterwards, in the order they happened, when
/// behaviours are free to change anything. A contact whose collider has been destroyed meanwhile is dropped.
class ContactQueue final : public b2ContactListener {
public:
    void Dispatch();

private:
    enum class Kind : std::uint8_t { CollisionBegin, TriggerBegin, TriggerStay, TriggerEnd };

    struct Side {
        Handle<Collider> collider;
        Vec2 position;
    };
    struct Event {
        Kind kind;
        Side a;
        Side b;
    };
    /// Two objects that touch, through `contacts` pairs of colliders.
    struct Touch {
        const SceneObject* objectA;
        const SceneObject* objectB;
        bool trigger;
        bool reported;
        int contacts;
        Side a;
        Side b;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    std::vector<Touch>::iterator FindTouch(b2Contact& contact);
    static Side SideOf(b2Fixture* fixture);
    static void Deliver(Kind kind, const Side& own, const Side& other);

    std::vector<Touch> mTouches;
    std::vector<Event> mEvents;
};

}  // namespace engine::physics
