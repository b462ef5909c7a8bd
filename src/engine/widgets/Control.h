#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

/// A widget that takes the touches in its rectangle, and those on its descendants, unless something lies over
/// it. It needs no graphic. One finger holds it at a time; points are in screen pixels.
class Control : public Behaviour {
public:
    RectTransform& GetRect() const { return *mRect; }

    virtual void OnPress(Vec2 /*point*/) {}
    /// The finger that holds it is still down.
    virtual void OnHold(Vec2 /*point*/) {}
    /// `over` is false when the finger left it, was taken away, or ended on something that covers it.
    virtual void OnRelease(bool /*over*/) {}

protected:
    void OnAdded() override;

private:
    RectTransform* mRect = nullptr;
};

}  // namespace engine
