#include "bench/Benchmarks.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "bench/Allocations.h"
#include "bench/Climber.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "levels/builders/SceneBuilderRandomMode.h"

namespace brimblet::bench {
namespace {

using benchmark::State;

constexpr int kLevel = 100;
constexpr int kLongClimb = 500;

/// Segments differ several-fold in what they hold, so a run is shared out among this many of them.
constexpr int kSegmentsPerRun = 100;

/// Adds up the solver's time and the allocations between each `Start` and `Stop`.
class Tally {
public:
    void Start() {
        mSolverTime -= Physics::SolverTime();
        mAllocations -= Allocations();
    }
    void Stop() {
        mSolverTime += Physics::SolverTime();
        mAllocations += Allocations();
    }
    double SolverMicroseconds() const {
        return std::chrono::duration<double, std::micro>(mSolverTime).count();
    }
    double AllocationCount() const { return static_cast<double>(mAllocations); }

private:
    std::chrono::nanoseconds mSolverTime{0};
    std::int64_t mAllocations = 0;
};

void ReportAverage(State& state, const char* counter, double total) {
    state.counters[counter] = {total, benchmark::Counter::kAvgIterations};
}

/// The iterations that one segment gets: no fewer than `least`, and no more than a player's stay in it.
benchmark::IterationCount StayOf(const State& state, int least) {
    constexpr int kLongestStay = 600;
    return std::clamp<benchmark::IterationCount>(state.max_iterations / kSegmentsPerRun, least, kLongestStay);
}

/// Moves on to other segments within a few levels of 100. From level 70 on, all are drawn by the same odds.
void NewLevel100() {
    constexpr int kLeeway = 5;
    const bool near = Climber::Level() >= kLevel - kLeeway && Climber::Level() < kLevel + kLeeway;
    near ? Climber::Climb(1) : Climber::ArriveAt(kLevel - kLeeway);
}

/// The same, 500 levels or more into one climb, which goes on from run to run.
void NewLevelAfterLongClimb() {
    const int climbed = Climber::Level() - kLevel;
    if (climbed >= kLongClimb && climbed < 2 * kLongClimb) return Climber::Climb(1);
    Climber::ArriveAt(kLevel);
    Climber::Climb(kLongClimb);
}

void Tick(State& state, void (*findSegment)()) {
    constexpr int kShortestStay = 50;
    const auto stay = StayOf(state, kShortestStay);
    Tally tally;
    tally.Start();
    for (benchmark::IterationCount frame = 0; state.KeepRunning(); ++frame) {
        if (frame % stay == 0) {
            tally.Stop();
            state.PauseTiming();
            findSegment();
            Climber::EnterMidSegment();
            state.ResumeTiming();
            tally.Start();
        }
        Climber::Steer();
        World::RunFrame();
    }
    tally.Stop();
    ReportAverage(state, "physics_us", tally.SolverMicroseconds());
    ReportAverage(state, "allocations", tally.AllocationCount());
}

/// With the frame that follows, in which the new behaviours start and the new colliders enter the physics.
void BuildSegment(State& state) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        NewLevel100();
        auto& builder = *World::FindFirst<SceneBuilderRandomMode>();
        state.ResumeTiming();
        builder.BuildOne();
        World::RunFrame();
    }
}

/// The first pictures of a process compile its shaders.
void WarmUp(Application& application) {
    constexpr int kPictures = 60;
    static bool warm = false;
    if (std::exchange(warm, true)) return;
    application.NeedGraphics();
    NewLevel100();
    for (int picture = 0; picture < kPictures; ++picture) application.Draw();
    Renderer::DrawBareFrame();
    Renderer::Finish();
}

void Draw(State& state, Application& application) {
    constexpr int kShortestStay = 5;
    const auto stay = StayOf(state, kShortestStay);
    WarmUp(application);
    double drawCalls = 0.0;
    for (benchmark::IterationCount frame = 0; state.KeepRunning(); ++frame) {
        state.PauseTiming();
        if (frame % stay == 0) {
            NewLevel100();
            Climber::EnterMidSegment();
            // A scene's first picture also sets its texts.
            application.Draw();
            Renderer::Finish();
        }
        Climber::Steer();
        World::RunFrame();
        state.ResumeTiming();
        application.Draw();
        Renderer::Finish();
        drawCalls += Renderer::DrawCalls();
    }
    ReportAverage(state, "draw_calls", drawCalls);
}

void DrawFloor(State& state, Application& application) {
    WarmUp(application);
    while (state.KeepRunning()) {
        Renderer::DrawBareFrame();
        Renderer::Finish();
    }
}

}  // namespace

void RegisterBenchmarks(Application& application) {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Tick/Level100", Tick, NewLevel100)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Tick/After500Levels", Tick, NewLevelAfterLongClimb)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BuildSegment/Level100", BuildSegment)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Draw/Level100", Draw, std::ref(application))->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("Draw/Floor", DrawFloor, std::ref(application))->Unit(benchmark::kMicrosecond);
}

}  // namespace brimblet::bench
