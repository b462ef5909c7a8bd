#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
    // Tests need no display and no sound card, and must not disturb those of whoever runs them.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::Random::Seed(1);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    engine::World::Shutdown();
    return result;
}
