/*
 * Starts a private X server, points this process at it, and drives windows there with xdotool
 * while the test itself runs the frames.
 */
#include "support/Desktop.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace brimblet::test {

Desktop::Desktop() {
    // The server prints its number once it is ready, so this read also waits for it: "7" becomes
    // ":7". If the server ends first, value() throws.
    setenv("DISPLAY", (":" + mDisplay.ReadLine().value()).c_str(), 1);
    // Either variable could lead SDL away from the private display.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

Desktop::~Desktop() {
    mDisplay.SendSignal(SIGTERM);
    mDisplay.Finish();
}

std::string Desktop::Do(const std::string& actions) {
    // With exec, xdotool replaces the shell, so Finish waits for the tool itself.
    ChildProcess tool({"sh", "-c", "exec xdotool " + actions});
    std::string line = tool.ReadLine().value_or("");
    EXPECT_EQ(tool.Finish(), 0) << actions << ": " << tool.Errors();
    return line;
}

bool Desktop::Sees(engine::Window& window, const std::function<bool()>& condition) {
    // The pauses alone add up to 10 seconds before it gives up.
    for (int tries = 0; tries < 5000; ++tries) {
        window.PollEvents();
        engine::World::RunFrame();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace brimblet::test
