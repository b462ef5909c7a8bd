#pragma once

#include <chrono>

namespace brimblet {

/// Keeps frames of 1/60 s in step with real time.
class FramePacer {
public:
    using Watch = std::chrono::steady_clock;

    static constexpr int kFramesPerSecond = 60;
    static constexpr std::chrono::nanoseconds kFrame{std::nano::den / kFramesPerSecond};
    /// A machine that is further behind than this lets the rest of the time go.
    static constexpr int kMostFramesAtOnce = 5;

    struct Turn {
        Watch::time_point begin;
        int frames;
    };

    explicit FramePacer(Watch::time_point start = Watch::now()) : mDue(start) {}

    /// For a loop that is ready at `now`: when it is to go on, and how many frames to run before it draws.
    Turn Next(Watch::time_point now);
    /// Sleeps until the next turn, and returns its frames.
    int Wait();

private:
    Watch::time_point mDue;
};

}  // namespace brimblet
