#include <cstdlib>

#include <malloc.h>

#include "drive/Climb.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "hero/BigBridge.h"
#include "levels/builders/SceneBuilderRandomMode.h"
#include "progress/Archive.h"
#include "support/PlayTest.h"
#include "support/Sanitizers.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brimblet::test {
namespace {

struct Footprint {
    double objects;
    double heapBytes;
};

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class Steady : public PlayTest {
protected:
    Steady() {
        // With threads, the software renderer keeps as many queues as happened to be busy at once.
        setenv("LP_NUM_THREADS", "0", 1);
        Log::SetSink([](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) ADD_FAILURE() << line;
        });
    }

    void Draw() {
        application.Draw();
        Renderer::Finish();
    }

    /// The first pictures of a process compile its shaders, and a software renderer keeps megabytes for that.
    void WarmUpShaders() {
        for (int picture = 0; picture < 60; ++picture) Draw();
    }

    void ShowEveryStyle() {
        for (int style = 0; style < Archive::kArtStyleCount; ++style) {
            Press(Key::I);
            Draw();
        }
    }

    Footprint Measure() {
        Draw();
        return {static_cast<double>(World::ObjectCount()), static_cast<double>(HeapBytes())};
    }

    static void Die() {
        BigBridge::Event::isSuperMode = BigBridge::Event::isDoubleLifeSwitchBadass = false;
        BigBridge::Event::OnHeroDeath("bullet");
        ASSERT_TRUE(TheHero().IsDeath());
        Retry();
        ASSERT_FALSE(TheHero().IsDeath());
    }

    static void TakeStar() {
        Find<SceneBuilderRandomMode>().PlaceSuperStar(Find("Tower"), {HeroAt(), 0.0f});
        Step(3);
        ASSERT_TRUE(BigBridge::Event::isSuperMode);
    }

    static void Pause() {
        TapButton("Pause Button");
        StepSeconds(1.0f);
        ASSERT_EQ(Clock::TimeScale(), 0.0f);
        Press(Key::Escape);
        StepSeconds(1.0f);
        ASSERT_EQ(Clock::TimeScale(), 1.0f);
    }

    /// On the way the hero drops in among each level's hazards, and now and then dies, takes a star or
    /// pauses.
    void Climb(int levels) {
        constexpr Vec2 kAmongHazards{0.25f, 14.25f};
        for (int climbed = 1; climbed <= levels; ++climbed) {
            drive::ProtectHero();
            Place(drive::LevelOrigin() + kAmongHazards);
            Step(5);
            drive::ClimbLevel();
            if (climbed % 7 == 0) Die();
            if (climbed % 11 == 0) TakeStar();
            if (climbed % 29 == 0) Pause();
            if (climbed % 10 == 0) Draw();
            ASSERT_FALSE(HasFailure()) << "at level " << BigBridge::Value::HeroLevel();
        }
    }

    /// Segments differ widely, so the tower is measured among the same ones each time.
    Footprint MeasureAmongKnownSegments() {
        for (int segment = 0; segment < 4; ++segment) {
            drive::ProtectHero();
            Random::Seed(segment);
            drive::ClimbLevel();
        }
        return Measure();
    }

    /// The scenes in turn, each for long enough to do something.
    void ChangeScene(int times) {
        constexpr std::array kScenes{scenes::Logo, scenes::Menu, scenes::Lobby, scenes::Menu, scenes::Game};
        for (int change = 0; change < times; ++change) {
            const std::string_view scene = kScenes.at(change % kScenes.size());
            Random::Seed(1);
            World::LoadScene(scene);
            Step(10);
            ASSERT_EQ(World::SceneName(), scene);
            if (scene == scenes::Game) Die();
            Draw();
        }
    }
};

TEST_F(Steady, ALongClimbLeavesNothingBehind) {
    Boot();
    WarmUpShaders();
    Archive::SetCheckPointLevel(70);
    StartGame();
    drive::FillPools();
    ShowEveryStyle();
    Climb(kSanitized ? 30 : 200);
    const Footprint early = MeasureAmongKnownSegments();
    Climb(kSanitized ? 50 : 800);
    const Footprint late = MeasureAmongKnownSegments();

    EXPECT_NEAR(late.objects, early.objects, 15);
    // Lists and allocators keep the size of the busiest level so far.
    EXPECT_LT(late.heapBytes - early.heapBytes, 500'000);
}

TEST_F(Steady, ChangingSceneLeavesNothingBehind) {
    Boot();
    WarmUpShaders();
    Archive::SetHasTutorial(true);
    Archive::SetCheckPointLevel(70);
    ChangeScene(kSanitized ? 15 : 40);
    const Footprint early = Measure();
    ChangeScene(kSanitized ? 15 : 160);
    const Footprint late = Measure();

    EXPECT_EQ(late.objects, early.objects);
    EXPECT_LT(late.heapBytes - early.heapBytes, 100'000);
}

}  // namespace
}  // namespace brimblet::test
