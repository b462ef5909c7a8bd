/*
 * Steps particle systems through frames and checks how many particles they emit, when they fall
 * idle and which clock they follow. The expected counts assume sixty frames a second. World and
 * Clock are global, so the fixture shuts the world down after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ~ParticleSystemTest() override { World::Shutdown(); }

    static void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) World::RunFrame();
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateWithItsChildrenThenFallsIdleWithoutUsingTheGamesGenerator) {
    // Notes the first number this seed gives and seeds again; the same number at the end shows
    // that the particles drew none.
    Random::Seed(1);
    const int expectedDraw = Random::Int(0, 1000000);
    Random::Seed(1);
    SceneObject& object = World::Create("Burst");
    // 21 a second for 0.5 seconds is 10.5, so 10 whole particles join the burst of 5.
    auto& system = AddParticles(object, {.duration = 0.5f, .rate = 21.0f, .burst = 5, .lifetime = {1.0f}});
    auto& child = AddParticles(object.AddChild("Child"), {.burst = 9, .maxParticles = 4});

    system.Play();
    // Playing the parent also starts the child, whose burst of 9 is cut to its maximum of 4.
    EXPECT_EQ(child.Particles().size(), 4U);
    Step(40);
    EXPECT_EQ(system.Particles().size(), 15U);
    EXPECT_FALSE(system.IsEmitting());
    // 100 frames are about 1.67 seconds, past the 0.5 of emission plus the 1.0 of life.
    Step(60);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Int(0, 1000000), expectedDraw);
}

TEST_F(ParticleSystemTest, StandsStillWithTheGameUnlessUnscaledOrSteppedByHand) {
    auto& scaled = AddParticles(World::Create("Scaled"), {.lifetime = {0.2f}});
    auto& unscaled = AddParticles(World::Create("Unscaled"), {.lifetime = {0.2f}, .unscaledTime = true});
    Clock::SetTimeScale(0.0f);
    scaled.Emit(1);
    unscaled.Emit(1);
    Step(30);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(unscaled.IsPlaying());
    scaled.Simulate(0.3f);
    EXPECT_FALSE(scaled.IsPlaying());
}

TEST_F(ParticleSystemTest, TrailsAMoveButNotATeleportAndMayBeDestroyedWhileBusy) {
    SceneObject& object = World::Create("Runner");
    auto& trail = AddParticles(object, {.playOnWake = true, .loop = true, .ratePerUnit = 4.0f});
    object.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Step(1);
    object.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    Step(1);
    // The move by 1 leaves 4 particles, a quarter unit apart. The jump by 49 would have added 196.
    ASSERT_EQ(trail.Particles().size(), 4U);
    EXPECT_FLOAT_EQ(trail.Particles()[0].position.x, 0.25f);
    // Destroyed while still looping; the frames after it must run without the object.
    object.Destroy();
    Step(2);
}

}  // namespace
}  // namespace engine
