/*
 * Runs a small state machine on the frame clock. A frame first follows a pending trigger, then
 * advances the time, poses the objects, raises the events it passed and finally loops, stops or
 * enters the next state. Enter is the one way to switch states, for Play, triggers and endings
 * alike, and it poses the new state at once.
 */
#include "engine/widgets/Animator.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Animator::State& Animator::AddState(State state) {
    // A deque does not move its elements when it grows at the end, so the returned reference stays
    // valid.
    return mStates.emplace_back(std::move(state));
}

void Animator::Play(std::string_view name) {
    mTriggers.clear();
    Enter(name);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::find(mTriggers.begin(), mTriggers.end(), trigger) == mTriggers.end())
        mTriggers.emplace_back(trigger);
}

std::string_view Animator::StateName() const {
    return mStates.empty() ? std::string_view() : mStates[mCurrent].name;
}

void Animator::OnFrame() {
    if (mStates.empty()) return;
    FollowTriggers();
    const float step = unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    // Comes after the triggers, so they can lead out of an ended state, or act while time stands
    // still.
    if (mEnded || step <= 0.0f) return;

    const State& state = mStates[mCurrent];
    const float from = mTime;
    const float to = from + step;
    const bool atEnd = to >= state.length;
    mTime = std::min(to, state.length);
    Pose();

    const unsigned entries = mEntries;
    for (const Event& event : state.events) {
        // The end of a step is left to the next one, so an event on the border fires once. The
        // last step has no next: with length 1 and a step from 0.9 to 1.1, an event at 1 fires
        // now.
        if (event.time >= from && (event.time < to || atEnd)) event.call();
        if (mEntries != entries) return;
    }
    if (!atEnd) return;
    if (state.loops) {
        // The overshoot is dropped, not carried into the next round.
        mTime = 0.0f;
    } else if (state.next.empty()) {
        mEnded = true;
    } else {
        Enter(state.next);
    }
}

void Animator::Enter(std::string_view name) {
    const auto found = std::find_if(mStates.begin(), mStates.end(),
                                    [name](const State& state) { return state.name == name; });
    if (found == mStates.end()) {
        throw std::runtime_error(Object().Path() + " has no animation \"" + std::string(name) + '"');
    }
    mCurrent = static_cast<std::size_t>(found - mStates.begin());
    mTime = 0.0f;
    mEnded = false;
    ++mEntries;
    Pose();
}

void Animator::FollowTriggers() {
    for (const Transition& transition : mStates[mCurrent].transitions) {
        // The first listed transition whose trigger is set wins and uses up that trigger; others
        // stay pending.
        if (std::erase(mTriggers, transition.trigger) == 0) continue;
        Enter(transition.state);
        return;
    }
}

void Animator::Pose() {
    if (!mStates.empty() && mStates[mCurrent].pose) mStates[mCurrent].pose(mTime);
}

}  // namespace engine
