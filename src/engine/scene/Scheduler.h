#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

/// Decides when each behaviour is called. Only the frame loop and `Behaviour` use it.
class Scheduler {
public:
    static Scheduler& Get();

    void QueueStart(Behaviour& behaviour);
    void AddTimedCall(Behaviour& owner, float seconds, Behaviour::Method method);
    /// A null `method` means all of the owner's calls.
    void CancelTimedCalls(const Behaviour& owner, Behaviour::Method method);
    void AddRoutine(Behaviour& owner, std::function<bool()> step);

    /// Starts whatever is waiting to, and whatever that creates.
    void RunStarts();
    void RunTimedCalls();
    void RunRoutines();
    void RunFrameSteps();
    void RunPhysicsSteps();
    void RunLateSteps();

private:
    struct Entry {
        Handle<Behaviour> behaviour;
        std::uint64_t serial;

        bool operator<(const Entry& other) const { return serial < other.serial; }
    };
    struct TimedCall {
        Handle<Behaviour> owner;
        Behaviour::Method method;
        double due;
        std::int64_t madeInFrame;
    };
    struct Routine {
        Handle<Behaviour> owner;
        std::function<bool()> step;
        std::int64_t madeInFrame;
    };
    using StepList = std::vector<Entry>;

    void Start(const Entry& entry);
    template <Behaviour::Method kCall>
    void RunSteps(StepList& list, Behaviour::Step step);

    StepList mWaiting;
    StepList mStarting;
    StepList mFrameSteps;
    StepList mPhysicsSteps;
    StepList mLateSteps;
    /// Soonest first; calls due at the same time keep the order they were made in.
    std::vector<TimedCall> mTimedCalls;
    std::list<Routine> mRoutines;
};

}  // namespace engine
