#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Plays one of its named states at a time; the first one added plays from the start.
class Animator final : public Behaviour {
public:
    struct Event {
        float time = 0.0f;
        Callback<> call;
    };
    struct Transition {
        std::string trigger;
        std::string state;
    };
    struct State {
        std::string name;
        float length = 0.0f;
        bool loops = false;
        /// Poses the objects for a time from 0 to `length`. Optional.
        std::function<void(float seconds)> pose;
        std::vector<Event> events;
        std::vector<Transition> transitions;
        /// The state that follows the end; without one the last pose stays.
        std::string next;
    };

    /// Keeps playing while game time is stopped.
    bool unscaled = false;

    State& AddState(State state);
    /// Starts a state from its beginning and forgets pending triggers. Throws on an unknown name.
    void Play(std::string_view name);
    /// The trigger stays set until a state with a transition for it is playing.
    void SetTrigger(std::string_view trigger);
    /// Empty without states.
    std::string_view StateName() const;

private:
    void OnStart() override { Pose(); }
    void OnFrame() override;

    void Enter(std::string_view name);
    void FollowTriggers();
    void Pose();

    std::deque<State> mStates;
    std::vector<std::string> mTriggers;
    std::size_t mCurrent = 0;
    float mTime = 0.0f;
    bool mEnded = false;
    /// Counts entries, so that an event which plays another state ends the step of the old one.
    unsigned mEntries = 0;
};

}  // namespace engine
