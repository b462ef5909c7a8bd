#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "support/ChildProcess.h"
#include "utility/Engine.h"

namespace brimblet::test {
namespace {

/// A display of the test's own, and a hand on its mouse and keyboard.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        setenv("DISPLAY", (":" + mDisplay.ReadLine().value()).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~DesktopTest() override {
        mDisplay.SendSignal(SIGTERM);
        mDisplay.Finish();
    }

    /// Returns the first line that the tool prints.
    static std::string Do(const std::string& actions) {
        ChildProcess tool({"sh", "-c", "exec xdotool " + actions});
        std::string line = tool.ReadLine().value_or("");
        EXPECT_EQ(tool.Finish(), 0) << actions << ": " << tool.Errors();
        return line;
    }

    static std::string FindWindow() { return Do("search --sync --onlyvisible --name '^Brimblet$'"); }

    static bool Sees(Window& window, const std::function<bool()>& condition) {
        for (int tries = 0; tries < 5000; ++tries) {
            window.PollEvents();
            World::RunFrame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

private:
    ChildProcess mDisplay{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "800x616x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(DesktopTest, TheGameFitsTheDesktopAndQuitsOnASignal) {
    const TempFolder data;
    ChildProcess game({ChildProcess::Built("brimblet"), "--data-dir", data.Path()});
    EXPECT_EQ(Do("getwindowgeometry " + FindWindow() + " | grep Geometry"), "  Geometry: 320x568");
    game.SendSignal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.Errors();
}

TEST_F(DesktopTest, MouseKeysAndTextArriveAndLosingTheFocusLiftsThem) {
    Screen::SetSize(100, 200);
    Window window("Brimblet", Window::Mode::Desktop);
    const std::string id = FindWindow();
    Do("windowmove " + id + " 0 0 windowsize " + id + " 600 400 windowfocus --sync " + id);
    ASSERT_TRUE(Sees(window, [] { return Screen::Output() == Screen::Viewport{200, 0, 200, 400}; }));

    Input::SetTextFocus(true);
    window.PollEvents();
    Do("type m");
    ASSERT_TRUE(Sees(window, [] { return Input::Text() == "m"; }));
    Input::SetTextFocus(false);

    Input::BindKeyToPoint(Key::Right, {5, 5});
    Do("mousemove 250 100 mousedown 1 keydown Right");
    ASSERT_TRUE(Sees(window, [] { return Input::FingersDown().size() == 2; }));
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(25, 150)), 1.0f);

    Tracked listener;
    bool told = false;
    Device::FocusLost().Connect(listener, [&told] { told = true; });
    Do("search --maxdepth 0 --name '' windowfocus");
    EXPECT_TRUE(Sees(window, [&told] { return told && Input::Fingers().empty(); }));
    EXPECT_FALSE(Input::KeyHeld(Key::Right));
}

}  // namespace
}  // namespace brimblet::test
