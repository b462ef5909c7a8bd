#pragma once

#include <array>

#include "utility/QyvBehaviour.h"

namespace brimblet {

class ConveyorBelts;

/// A crusher: it accelerates from one stop to the other, rests and comes back, on the round clock.
class OneTwoPush : public QyvBehaviour {
public:
    /// The two stops, which must differ.
    std::array<Handle<Transform>, 2> nodeArray;
    /// What moves.
    Handle<Transform> target;
    /// Units per second squared; positive.
    float acc = 1.0f;
    /// May be empty.
    Handle<ConveyorBelts> speedOutput;
    /// A head start, as a share of the travel time.
    float startTimeRatio = 0.0f;
    /// The rest at each stop, in seconds.
    float interval = 0.0f;
    /// It starts this long after `switchDelayTime`.
    float startDelayTime = 0.0f;
    /// The round time at which a launcher released it.
    float switchDelayTime = 0.0f;

    void SetSwitchDelayTime(float time) { switchDelayTime = time; }

private:
    void OnStart() override;
    void OnFrame() override;

    float pathLength = 0.0f;
    float timeLength = 0.0f;
    float lastRatio = 0.0f;
};

}  // namespace brimblet
