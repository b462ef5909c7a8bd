/*
 * Feeds FramePacer with made-up moments instead of a real clock and checks how many game frames it
 * hands out. Ten simulated minutes pass at once, so small errors of speed add up to a visible
 * difference.
 */
#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace brimblet {
namespace {

using namespace std::chrono_literals;
using Moment = FramePacer::Watch::time_point;

struct Tally {
    int frames = 0;
    int pictures = 0;
};

/// Ten minutes of a loop that works for `work` and then waits for a display that refreshes at `hertz`.
Tally Simulate(double hertz, std::chrono::nanoseconds work) {
    const std::chrono::nanoseconds refresh(static_cast<long>(1e9 / hertz));
    FramePacer pacer(Moment{});
    Tally tally;
    for (Moment now; now < Moment(10min); ++tally.pictures) {
        const FramePacer::Turn turn = pacer.Next(now);
        tally.frames += turn.frames;
        const auto jitter = tally.pictures * 7 % 11 * 100us;
        // The picture appears at the first refresh after the work ends, up to 1 ms late: with
        // pictures at 3, 21 % 11 = 10 gives 1000 us.
        now = Moment(((turn.begin + work).time_since_epoch() / refresh + 1) * refresh + jitter);
    }
    return tally;
}

TEST(FramePacerTest, ADisplayNearSixtyHertzGetsOneFrameEveryRefresh) {
    for (const double hertz : {59.94, 60.0, 60.05}) {
        const Tally tally = Simulate(hertz, 4ms);
        EXPECT_EQ(tally.frames, tally.pictures) << hertz;
        EXPECT_NEAR(tally.pictures, hertz * 600, 2) << hertz;
    }
}

TEST(FramePacerTest, TheGameKeepsItsSpeedOnAnyDisplayAndASlowMachine) {
    for (const double hertz : {30.0, 50.0, 75.0, 144.0, 1e6}) {
        for (const auto work : {4ms, 40ms}) {
            // Sixty frames a second for 600 seconds make 36,000.
            EXPECT_NEAR(Simulate(hertz, work).frames, 36'000, 200)
                << hertz << " Hz, " << work.count() << " ms";
        }
    }
}

TEST(FramePacerTest, AStallCostsFiveFramesAtMostAndIsThenForgotten) {
    FramePacer pacer(Moment{});
    // Three seconds would be 180 frames at sixty a second; the rest are dropped, so the next turn
    // owes one.
    EXPECT_EQ(pacer.Next(Moment(3s)).frames, 5);
    const FramePacer::Turn next = pacer.Next(Moment(3s + 1ms));
    EXPECT_EQ(next.frames, 1);
    EXPECT_EQ(next.begin, Moment(3s) + FramePacer::kFrame);
}

}  // namespace
}  // namespace brimblet
