/*
 * Turns Box2D's contact callbacks into calls on behaviours. BeginContact and EndContact only take
 * notes: mTouches counts the fixture pairs between two objects, and mEvents lists what is to be
 * reported. Dispatch, called after the step, adds the stays of lasting triggers and then delivers
 * each event to both sides.
 */
#include "engine/physics/ContactQueue.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"

namespace engine::physics {
namespace {

bool IsTrigger(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

void Tell(const SceneObject& object, void (Behaviour::*call)(const Contact&), const Contact& contact) {
    // By index: a call may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
        auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get());
        // Asked just before each call, since an earlier behaviour may have switched this one off.
        if (behaviour != nullptr && behaviour->IsLive()) (behaviour->*call)(contact);
    }
}

}  // namespace

void ContactQueue::Dispatch() {
    for (Touch& touch : mTouches) {
        // The first Dispatch after a begin only sets the flag, so a trigger reports its begin
        // alone that time and stays from the next one on.
        if (touch.trigger && std::exchange(touch.reported, true)) {
            mEvents.push_back({Kind::TriggerStay, touch.a, touch.b});
        }
    }
    // By index and by copy: a collider that is switched off here adds the ends of its contacts.
    for (std::size_t i = 0; i < mEvents.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A call may push to mEvents and move its storage, which would leave a reference dangling.
        const Event event = mEvents[i];
        if (!event.a.collider || !event.b.collider) continue;
        Deliver(event.kind, event.a, event.b);
        Deliver(event.kind, event.b, event.a);
    }
    mEvents.clear();
}

void ContactQueue::BeginContact(b2Contact* contact) {
    if (const auto known = FindTouch(*contact); known != mTouches.end()) {
        // If two colliders of one object touch the same other object, the count is 2 and one begin
        // is reported; the end waits until both pairs have parted.
        ++known->contacts;
        return;
    }
    const Side a = SideOf(contact->GetFixtureA());
    const Side b = SideOf(contact->GetFixtureB());
    const bool trigger = IsTrigger(*contact);
    mTouches.push_back({&a.collider->Object(), &b.collider->Object(), trigger, false, 1, a, b});
    mEvents.push_back({trigger ? Kind::TriggerBegin : Kind::CollisionBegin, a, b});
}

void ContactQueue::EndContact(b2Contact* contact) {
    const auto touch = FindTouch(*contact);
    if (touch == mTouches.end() || --touch->contacts > 0) return;
    // Solid contacts report no end. The event is made before the erase, which invalidates the
    // iterator.
    if (touch->trigger) mEvents.push_back({Kind::TriggerEnd, touch->a, touch->b});
    mTouches.erase(touch);
}

std::vector<ContactQueue::Touch>::iterator ContactQueue::FindTouch(b2Contact& contact) {
    const SceneObject* a = &ColliderOf(contact.GetFixtureA()).Object();
    const SceneObject* b = &ColliderOf(contact.GetFixtureB()).Object();
    const bool trigger = IsTrigger(contact);
    return std::find_if(mTouches.begin(), mTouches.end(), [=](const Touch& touch) {
        // Box2D may name the pair in either order. Solid and trigger contacts between the same two
        // objects are counted as separate touches.
        return ((touch.objectA == a && touch.objectB == b) || (touch.objectA == b && touch.objectB == a)) &&
               touch.trigger == trigger;
    });
}

ContactQueue::Side ContactQueue::SideOf(b2Fixture* fixture) {
    Collider& collider = ColliderOf(fixture);
    // Taken from the Box2D body, because during the step the object's transform has not been
    // written yet.
    return {collider, FromNative(fixture->GetBody()->GetWorldPoint(ToNative(collider.mOrigin)))};
}

void ContactQueue::Deliver(Kind kind, const Side& own, const Side& other) {
    // In the order of Kind, whose value is the index; a new kind needs its entry at the same
    // place.
    constexpr std::array kCalls{&Behaviour::OnCollisionBegin, &Behaviour::OnTriggerBegin,
                                &Behaviour::OnTriggerStay, &Behaviour::OnTriggerEnd};
    const auto call = kCalls[static_cast<std::size_t>(kind)];
    const Contact contact{other.collider->Object(), *own.collider, *other.collider, own.position,
                          other.position};
    const SceneObject& object = own.collider->Object();
    // Looked up before the first Tell, as a behaviour may detach the collider.
    const Body* body = own.collider->AttachedBody();
    Tell(object, call, contact);
    // A body on the collider's own object is left out, or its behaviours would hear of the contact
    // twice.
    if (body != nullptr && &body->Object() != &object) Tell(body->Object(), call, contact);
}

}  // namespace engine::physics
