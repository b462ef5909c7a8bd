#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Labels.h"

namespace engine {

class Body;

namespace physics {
class ContactQueue;
struct NativeFixture;
class Simulation;
}  // namespace physics

/// A shape that takes part in physics while it is live, on its object's layer and at its object's world
/// scale. It belongs to the `Body` on its object or else on the nearest ancestor; without one it is static.
/// Either way it follows its transform. Two colliders meet only if at least one has a dynamic body.
class Collider : public Component {
public:
    /// A trigger stops nothing and only reports what overlaps it.
    bool IsTrigger() const { return mTrigger; }
    Collider& SetTrigger(bool trigger);
    /// The shape's centre in the object's own space.
    Vec2 Offset() const { return mOffset; }
    Collider& SetOffset(Vec2 offset);
    /// 0.4 unless set. A contact has none if either side has none.
    Collider& SetFriction(float friction);
    /// 0 unless set. A contact bounces by the greater of the two.
    Collider& SetRestitution(float restitution);

    /// The body that it belongs to; null for a static collider.
    Body* AttachedBody() const;

protected:
    /// A circle about the offset, or else a convex polygon; in the object's own space.
    struct Outline {
        float radius = 0.0f;
        std::span<const Vec2> corners;
    };

    /// The outline is no longer what it was.
    void NoteReshaped();

private:
    friend class Body;
    friend class physics::ContactQueue;
    friend class physics::Simulation;

    virtual Outline GetOutline() const = 0;

    void OnAdded() final { WatchTransform(); }
    void OnEnable() final { NoteReshaped(); }
    void OnDisable() final { Release(); }
    void OnMoved() final;
    void OnRearranged() final;

    /// Brings the fixture up to date; called before the next step or ray cast after any change.
    void Rebuild();
    template <class Shape>
    void Fit(const Shape& shape);
    void Release();
    Collider& Renew();

    bool mTrigger = false;
    bool mStale = false;
    Layer mLayer = Layer::Default;
    Vec2 mOffset{0.0f};
    float mFriction = 0.4f;
    float mRestitution = 0.0f;
    physics::NativeFixture* mFixture = nullptr;
    /// The body that holds the fixture, and where this object stands in that body's space.
    Body* mBody = nullptr;
    Vec2 mOrigin{0.0f};
};

}  // namespace engine
