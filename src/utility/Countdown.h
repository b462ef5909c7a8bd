#pragma once

#include "engine/scene/Clock.h"
#include "utility/Engine.h"

namespace brimblet {

/// An interval on the game clock that its owner polls. It stands still while the game is stopped.
class Countdown {
public:
    /// Over from the start.
    constexpr explicit Countdown(float interval) : Countdown(interval, LongAgo(interval)) {}
    constexpr Countdown(float interval, float startTime) : s_LastFlushTime(startTime), s_Interval(interval) {}

    bool IsCountdownOver() const { return Clock::Now() >= s_LastFlushTime + s_Interval; }
    /// A full interval starts now.
    void FlushLastTime() { s_LastFlushTime = Clock::Now(); }
    void CountDownOverRightNow() { s_LastFlushTime = LongAgo(s_Interval); }
    void SetLeftTime(float leftTime) { s_LastFlushTime = Clock::Now() - s_Interval + leftTime; }

    /// Restarts from now, so a late poll is not made up for.
    bool IfCountdownOverThenFlush() {
        if (!IsCountdownOver()) return false;
        FlushLastTime();
        return true;
    }
    /// Restarts from the scheduled end, and so keeps the beat.
    bool IfCountdownOverThenFlushWithIntervalMode() {
        if (!IsCountdownOver()) return false;
        s_LastFlushTime = s_LastFlushTime < 0.0f ? Clock::Now() : s_LastFlushTime + s_Interval;
        return true;
    }

    /// Negative once over.
    float TimeLeft() const { return s_LastFlushTime + s_Interval - Clock::Now(); }
    /// 1 at the start and 0 at the end; not clamped.
    float TimeLeftRatio() const { return s_Interval == 0.0f ? 1.0f : TimeLeft() / s_Interval; }

    float LastTime() const { return s_LastFlushTime; }
    float Intervale() const { return s_Interval; }
    void SetIntervale(float interval) { s_Interval = interval; }

private:
    static constexpr float LongAgo(float interval) { return interval * -2.0f; }

    float s_LastFlushTime;
    float s_Interval;
};

}  // namespace brimblet
