#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct Contact;

/// A component that the frame loop calls. Behaviours start and step in the order they were created.
class Behaviour : public Component {
public:
    /// Calls `method` after `seconds` of game time, in a later frame, also while the object is inactive.
    template <std::derived_from<Behaviour> T>
    void After(float seconds, void (T::*method)()) {
        Schedule(seconds, static_cast<Method>(method));
    }
    /// Drops this behaviour's pending timed calls of `method`.
    template <std::derived_from<Behaviour> T>
    void CancelTimedCall(void (T::*method)()) {
        Cancel(static_cast<Method>(method));
    }
    void CancelTimedCalls() { Cancel(nullptr); }

    /// Calls `step` once a frame, from the next frame on, until it returns true or the behaviour is gone.
    void StartRoutine(std::function<bool()> step);

    // Physics calls these after its step, on the live behaviours of both objects.
    virtual void OnCollisionBegin(const Contact& /*contact*/) {}
    virtual void OnTriggerBegin(const Contact& /*contact*/) {}
    virtual void OnTriggerStay(const Contact& /*contact*/) {}
    virtual void OnTriggerEnd(const Contact& /*contact*/) {}

protected:
    /// Once, after its creator's set-up and before its first step, also while game time is stopped.
    virtual void OnStart() {}

private:
    friend class Scheduler;

    using Method = void (Behaviour::*)();
    enum Step : std::uint8_t { kFrameStep = 1, kPhysicsStep = 2, kLateStep = 4 };

    // A step that is not overridden takes the behaviour off that step's list, so it costs one call in all.

    /// Every frame, also while game time is stopped.
    virtual void OnFrame() { mUnusedSteps |= kFrameStep; }
    /// Before every physics step.
    virtual void OnPhysicsStep() { mUnusedSteps |= kPhysicsStep; }
    /// Every frame, after physics and its contacts.
    virtual void OnLateFrame() { mUnusedSteps |= kLateStep; }

    void OnBecameLive() final;
    void Schedule(float seconds, Method method);
    void Cancel(Method method);

    static inline std::uint64_t sCreated = 0;
    std::uint64_t mSerial = sCreated++;
    std::uint8_t mUnusedSteps = 0;
    bool mStarted = false;
};

}  // namespace engine
