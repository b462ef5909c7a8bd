#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace brimblet::test {

/// An empty world and a context to draw it with, which needs no display.
class GraphicsTest : public testing::Test {
protected:
    explicit GraphicsTest(int width = engine::Screen::kDefaultWidth,
                          int height = engine::Screen::kDefaultHeight)
        : mWindow(Open(width, height)) {}
    ~GraphicsTest() override { engine::World::Shutdown(); }

private:
    static engine::Window Open(int width, int height) {
        engine::Screen::SetSize(width, height);
        return {"test", engine::Window::Mode::Offscreen};
    }

    engine::Window mWindow;
};

}  // namespace brimblet::test
