/*
 * Hands a behaviour's requests to the shared Scheduler, and queues the behaviour for its start
 * whenever it becomes live, until mStarted is set.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scheduler.h"

namespace engine {

void Behaviour::StartRoutine(std::function<bool()> step) {
    Scheduler::Get().AddRoutine(*this, std::move(step));
}

void Behaviour::OnBecameLive() {
    if (!mStarted) Scheduler::Get().QueueStart(*this);
}

void Behaviour::Schedule(float seconds, Method method) {
    Scheduler::Get().AddTimedCall(*this, seconds, method);
}

void Behaviour::Cancel(Method method) {
    Scheduler::Get().CancelTimedCalls(*this, method);
}

}  // namespace engine
