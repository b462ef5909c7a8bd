/*
 * Calls behaviours in a fixed order, by serial, whatever order they were queued in. A new
 * behaviour waits until RunStarts, which starts it and enters it in all three step lists; RunSteps
 * then goes through one list and drops the entries that are gone or have no use for that step.
 * Timed calls and routines are kept apart, with the frame they were made in, so that none runs
 * before the next frame. Owners are held by handle, so work left behind by a destroyed one is
 * dropped instead of run.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// 0.3f is a hair more than 18 frames; without this slack such a delay would last 19.
constexpr double kDueSlack = 1e-5;

}  // namespace

Scheduler& Scheduler::Get() {
    // Never deleted, so it can still be reached while other statics are destroyed at exit.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::QueueStart(Behaviour& behaviour) {
    mWaiting.push_back({behaviour, behaviour.mSerial});
}

void Scheduler::AddTimedCall(Behaviour& owner, float seconds, Behaviour::Method method) {
    const double due = Clock::PreciseNow() + seconds - kDueSlack;
    const auto later = std::upper_bound(mTimedCalls.begin(), mTimedCalls.end(), due,
                                        [](double time, const TimedCall& call) { return time < call.due; });
    mTimedCalls.insert(later, {owner, method, due, Clock::Frame()});
}

void Scheduler::CancelTimedCalls(const Behaviour& owner, Behaviour::Method method) {
    std::erase_if(mTimedCalls, [&](const TimedCall& call) {
        return call.owner.Get() == &owner && (method == nullptr || call.method == method);
    });
}

void Scheduler::AddRoutine(Behaviour& owner, std::function<bool()> step) {
    mRoutines.push_back({owner, std::move(step), Clock::Frame()});
}

void Scheduler::RunStarts() {
    while (!mWaiting.empty()) {
        // The batch is moved aside because OnStart may queue more behaviours. Those form the next
        // batch, so they start after this one even if their serials are lower.
        mStarting.assign(mWaiting.begin(), mWaiting.end());
        mWaiting.clear();
        std::sort(mStarting.begin(), mStarting.end());
        for (const Entry& entry : mStarting) Start(entry);
    }
}

void Scheduler::Start(const Entry& entry) {
    // One that was switched off in the meantime queues itself again when it comes back.
    Behaviour* behaviour = entry.behaviour.Get();
    if (behaviour == nullptr || behaviour->mStarted || !behaviour->IsLive()) return;
    if (behaviour->Object().IsDoomed()) return;
    behaviour->mStarted = true;
    // A late starter still takes its place by serial: 7 goes between 5 and 9. It enters all the
    // lists because RunSteps sorts out later which ones it needs.
    for (StepList* list : {&mFrameSteps, &mPhysicsSteps, &mLateSteps}) {
        list->insert(std::upper_bound(list->begin(), list->end(), entry), entry);
    }
    behaviour->OnStart();
}

void Scheduler::RunTimedCalls() {
    // A call may add or cancel others, so the search begins afresh after each.
    for (std::size_t i = 0; i < mTimedCalls.size() && mTimedCalls[i].due <= Clock::PreciseNow();) {
        // Copied, since the entry is erased before the method runs and the method may change the
        // list.
        const TimedCall call = mTimedCalls[i];
        // A call with no delay is due at once. Without this test, a method that schedules itself
        // again with 0 seconds would keep the loop going for ever.
        if (call.madeInFrame == Clock::Frame()) {
            ++i;
            continue;
        }
        mTimedCalls.erase(mTimedCalls.begin() + static_cast<std::ptrdiff_t>(i));
        if (Behaviour* owner = call.owner.Get()) (owner->*call.method)();
        i = 0;
    }
}

void Scheduler::RunRoutines() {
    for (auto routine = mRoutines.begin(); routine != mRoutines.end();) {
        // The owner is tested first, so a step never runs without it. A routine added by a step
        // lands at the end of the list, where this pass reaches it but leaves it for the next
        // frame; a std::list keeps the iterator valid meanwhile.
        const bool over = !routine->owner || (routine->madeInFrame != Clock::Frame() && routine->step());
        routine = over ? mRoutines.erase(routine) : std::next(routine);
    }
}

template <Behaviour::Method kCall>
void Scheduler::RunSteps(StepList& list, Behaviour::Step step) {
    // Starts must come before the loop, because Start inserts into the list that the loop runs
    // over.
    RunStarts();
    bool stale = false;
    for (Entry& entry : list) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (behaviour != nullptr && behaviour->IsLive()) (behaviour->*kCall)();
        // Read after the call, so that what the call records counts at once. A behaviour that is
        // merely switched off keeps its entry, and with it its place in the order.
        if (behaviour != nullptr && (behaviour->mUnusedSteps & step) == 0) continue;
        entry.behaviour = nullptr;
        stale = true;
    }
    if (stale) std::erase_if(list, [](const Entry& entry) { return !entry.behaviour; });
}

void Scheduler::RunFrameSteps() {
    RunSteps<&Behaviour::OnFrame>(mFrameSteps, Behaviour::kFrameStep);
}

void Scheduler::RunPhysicsSteps() {
    RunSteps<&Behaviour::OnPhysicsStep>(mPhysicsSteps, Behaviour::kPhysicsStep);
}

void Scheduler::RunLateSteps() {
    RunSteps<&Behaviour::OnLateFrame>(mLateSteps, Behaviour::kLateStep);
}

}  // namespace engine
