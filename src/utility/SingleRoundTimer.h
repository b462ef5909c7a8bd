#pragma once

#include "engine/scene/Clock.h"
#include "utility/Engine.h"

namespace brimblet {

/// A stopwatch on the game clock. Its owner calls `Update` once a frame.
struct SingleRoundTimer {
    float StartTime = 0.0f;
    float StopTime = -1.0f;
    float Time = 0.0f;
    bool IsWorking = false;
    bool IsStoped = false;
    bool IsStarted = false;

    void Reset() { *this = {}; }
    void Start() {
        StartTime = Clock::Now();
        Time = 0.0f;
        SetWorking(true);
    }
    void Stop() {
        StopTime = Clock::Now();
        SetWorking(false);
    }
    void Update() { Time += Clock::Delta(); }

private:
    void SetWorking(bool working) {
        IsWorking = working;
        IsStoped = !working;
        IsStarted = true;
    }
};

}  // namespace brimblet
