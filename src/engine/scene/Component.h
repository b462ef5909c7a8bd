#pragma once

#include "engine/core/Handle.h"

namespace engine {

class SceneObject;

/// A part of a scene object, made by `SceneObject::Add` and owned by that object until it is destroyed.
///
/// Life: constructed (`Object()` is not usable yet), `OnAdded`, then once the object is active and fully
/// assembled `OnWake` and `OnEnable`; any number of `OnDisable` and `OnEnable`; `OnDestroy` if it woke.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *mObject; }

    /// The component's own switch.
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an active object: true from `OnEnable` to `OnDisable`.
    bool IsLive() const { return mLive; }

protected:
    /// Right after construction, before the template has set any value.
    virtual void OnAdded() {}
    /// Once, when the object is first active, also if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At the end of the frame. Handles to the object and its family still hold.
    virtual void OnDestroy() {}

    /// Asks for `OnMoved` and `OnRearranged` from now on.
    void WatchTransform();
    /// The transform of the object or of an ancestor was written. Note it; do not write transforms here.
    virtual void OnMoved() {}
    /// The object's layer changed, or it or an ancestor got another parent.
    virtual void OnRearranged() {}

private:
    friend class SceneObject;
    friend class Transform;

    /// Makes whichever of the wake, enable and disable calls are due.
    void Refresh();
    /// Lets `Behaviour` join the frame loop without taking `OnEnable` from the classes derived from it.
    virtual void OnBecameLive() {}

    SceneObject* mObject = nullptr;
    bool mEnabled = true;
    bool mAwake = false;
    bool mLive = false;
};

}  // namespace engine
