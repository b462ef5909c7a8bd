/*
 * Checks the timing helpers by running the world frame by frame, 60 frames to a second.
 * `Countdown` and `SingleRoundTimer` read the shared game clock, so the tests change its scale to
 * prove that stopped time does not count. `Ratio` gets its time steps as arguments and needs no
 * frames. The shake, shrink and frame rate components are placed in the world and move on with
 * `Step`.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "utility/Countdown.h"
#include "utility/FPSDisplay.h"
#include "utility/ObjectShake.h"
#include "utility/ObjectShrink.h"
#include "utility/Ratio.h"
#include "utility/SingleRoundTimer.h"
#include "utility/UpdateEngine.h"

namespace brimblet {
namespace {

void Step(int frames) {
    for (int i = 0; i < frames; ++i) World::RunFrame();
}

TEST(Countdown, StartsOverThenRunsOnGameTimeAlone) {
    Countdown countdown(3.0f);
    // A new countdown counts as over, so the first poll succeeds and starts the three seconds.
    EXPECT_TRUE(countdown.IfCountdownOverThenFlush());
    Step(90);
    EXPECT_FLOAT_EQ(countdown.TimeLeftRatio(), 0.5f);
    Clock::SetTimeScale(0.0f);
    Step(600);
    Clock::SetTimeScale(1.0f);
    // 90 + 89 frames are one short of the 180 that make three seconds; the 600 with the clock
    // stopped add nothing.
    Step(89);
    EXPECT_FALSE(countdown.IfCountdownOverThenFlush());
    Step(1);
    EXPECT_TRUE(countdown.IfCountdownOverThenFlush());
    // A countdown of no length must not divide by zero.
    EXPECT_EQ(Countdown(0.0f).TimeLeftRatio(), 1.0f);
}

TEST(Countdown, IntervalModeKeepsTheBeatAfterALatePoll) {
    Countdown countdown(1.0f);
    Step(30);
    EXPECT_TRUE(countdown.IfCountdownOverThenFlushWithIntervalMode());
    Step(72);
    EXPECT_TRUE(countdown.IfCountdownOverThenFlushWithIntervalMode());
    // The first beat fell at 0.5 s. The second poll comes at 1.7 s, 0.2 s late, but the beat is
    // booked at 0.5 + 1 = 1.5 s, so lateness does not add up.
    EXPECT_FLOAT_EQ(countdown.LastTime(), 1.5f);
}

TEST(Ratio, CallsBackOnArrivalOnceOrEveryTime) {
    using Mode = Ratio::RatioEventTriggerMode;
    for (const Mode mode : {Mode::ONCE, Mode::UNLIMITED}) {
        int arrivals = 0;
        Ratio ratio(10.0f);
        // Already at its target of 0, so there is no arrival to report.
        ratio.SetOnGetTarget([&] { ++arrivals; }, mode).Value(0.025f);
        EXPECT_EQ(arrivals, 0) << "it never left its target";
        for (int trip = 0; trip < 2; ++trip) {
            EXPECT_EQ(ratio.SetCurrentRatio(1.0f).Value(0.0f), 1.0f);
            // At speed 10 a step of 0.025 moves it by 0.25. It arrives on the fourth call, and the
            // fifth, which stays at 0, must not report again.
            for (const float value : {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}) EXPECT_EQ(ratio.Value(0.025f), value);
        }
        EXPECT_EQ(arrivals, mode == Mode::ONCE ? 1 : 2);
    }
}

TEST(Ratio, LandsByItsOwnStepsAndForgetsACallbackSetFromAOnceCallback) {
    int arrivals = 0;
    Ratio ratio(10.0f);
    ratio.SetCurrentRatio(1.0f).SetOnGetTarget([&] {
        ++arrivals;
        ratio.SetOnGetTarget([&] { arrivals += 100; });
    });
    // Five steps of 0.2 should cover the distance of 1, yet only the sixth call arrives.
    for (int call = 0; call < 5; ++call) ratio.Value(0.02f);
    EXPECT_GT(ratio.CurrentRatio(), 0.0f) << "rounding leaves it a hair short, and it is not snapped";
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(ratio.Value(0.02f), 0.0f);
    EXPECT_EQ(arrivals, 1);

    // Two steps of 0.5 land on 0 without a rounding gap.
    ratio.SetCurrentRatio(1.0f).Value(0.05f);
    EXPECT_EQ(ratio.Value(0.05f), 0.0f);
    EXPECT_EQ(arrivals, 1) << "the callback set from inside a once callback is dropped with it";
}

TEST(SingleRoundTimer, CountsGameTimeWhenTheFrameHookDrivesIt) {
    World::Create("engine").Add<UpdateEngine>();
    // Lets the clock run first, so the start time is not 0 and only the difference can be right.
    Step(60);
    SingleRoundTimer timer;
    UpdateEngine::QyvUpdate = Callback<>([&timer] { timer.Update(); });
    timer.Start();
    Step(30);
    // The next 30 frames pass with time stopped and must not be counted, which leaves 30 / 60 =
    // 0.5 s.
    Clock::SetTimeScale(0.0f);
    Step(30);
    timer.Stop();
    EXPECT_NEAR(timer.Time, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(timer.StopTime - timer.StartTime, 0.5f);
    EXPECT_TRUE(timer.IsStoped && !timer.IsWorking);
}

TEST(ObjectShake, JoltsEveryFrameEverLessAndThenRests) {
    const Vec3 origin{1.0f, 2.0f, 3.0f};
    auto& shake = World::Create("camera", origin).Add<ObjectShake>();
    // A long idle stretch first: the fade must count from the call to `Shake`, not from the
    // component's start.
    Step(1000);
    shake.Shake(0.5f, 1.0f);
    for (int frame = 1; frame < 60; ++frame) {
        Step(1);
        // The distance is taken from the origin, so jolts must not add up. It falls in a straight
        // line: at frame 30 it is 0.5 × 0.5 = 0.25.
        EXPECT_NEAR(Distance(shake.Object().Position(), origin), 0.5f * (1.0f - frame / 60.0f), 1e-3f);
    }
    Step(2);
    const Vec3 rest = shake.Object().Position();
    Step(10);
    EXPECT_EQ(shake.Object().Position(), rest);
    EXPECT_EQ(rest.z, origin.z);
}

TEST(ObjectShrink, PopsAndFallsBackToItsOwnSize) {
    auto& shrink = World::Create("icon").Add<ObjectShrink>();
    shrink.scaleOffset = 0.3f;
    shrink.Play();
    Step(1);
    // After one frame 0.279 of the offset of 0.3 is left; by the seventh the scale is exactly 1
    // again.
    EXPECT_NEAR(shrink.mTransform().LocalScale().x, 1.279f, 1e-3f);
    Step(6);
    EXPECT_EQ(shrink.mTransform().LocalScale(), Vec3(1.0f));
}

TEST(FPSDisplay, ShowsNothingForAFrameOfNoLengthAndThenSettles) {
    auto& display = World::Create("fps").Add<FPSDisplay>();
    display.text = display.Object().Add<Text>();
    // A frame of zero length has no rate, so the text must stay empty.
    display.AddFrame(0.0f);
    EXPECT_EQ(display.text->GetText(), "");
    Step(200);
    EXPECT_EQ(display.text->GetText(), "60.0");
}

}  // namespace
}  // namespace brimblet
