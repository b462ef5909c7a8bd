/*
 * Tests the game and its window on a desktop, with window, mouse and key commands sent from
 * outside through Do. One test starts the whole game as a child process; the other opens a Window
 * in the test itself and reads what reaches Input, Screen and Device.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/Desktop.h"
#include "utility/Engine.h"

namespace brimblet::test {
namespace {

class DesktopTest : public Desktop, public testing::Test {};

TEST_F(DesktopTest, TheGameFitsTheDesktopAndQuitsOnASignal) {
    const TempFolder data;
    ChildProcess game({ChildProcess::Built("brimblet"), "--data-dir", data.Path()});
    EXPECT_EQ(Do("getwindowgeometry " + FindWindow() + " | grep Geometry"), "  Geometry: 320x568");
    game.SendSignal(SIGTERM);
    // An exit code of 0 shows that the game shut down in its own way and was not killed by the
    // signal.
    EXPECT_EQ(game.Finish(), 0) << game.Errors();
}

TEST_F(DesktopTest, MouseKeysAndTextArriveAndLosingTheFocusLiftsThem) {
    Screen::SetSize(100, 200);
    Window window("Brimblet", Window::Mode::Desktop);
    const std::string id = FindWindow();
    Do("windowmove " + id + " 0 0 windowsize " + id + " 600 400 windowfocus --sync " + id);
    // A 100 by 200 screen fits 600 by 400 at twice its size, which leaves 200 free on either side.
    ASSERT_TRUE(Sees(window, [] { return Screen::Output() == Screen::Viewport{200, 0, 200, 400}; }));

    Input::SetTextFocus(true);
    window.PollEvents();
    Do("type m");
    ASSERT_TRUE(Sees(window, [] { return Input::Text() == "m"; }));
    Input::SetTextFocus(false);

    Input::BindKeyToPoint(Key::Right, {5, 5});
    Do("mousemove 250 100 mousedown 1 keydown Right");
    // The mouse button and the key bound to a point each count as a finger.
    ASSERT_TRUE(Sees(window, [] { return Input::FingersDown().size() == 2; }));
    // The pointer is 50 into the viewport, so x is 25 at double size; y counts from the bottom,
    // (400 - 100) / 2 = 150.
    EXPECT_LT(Distance(Input::PointerPosition(), Vec2(25, 150)), 1.0f);

    Tracked listener;
    bool told = false;
    Device::FocusLost().Connect(listener, [&told] { told = true; });
    TakeFocusAway();
    // Neither the button nor the key was released, so only the loss of focus can have lifted the
    // fingers.
    EXPECT_TRUE(Sees(window, [&told] { return told && Input::Fingers().empty(); }));
    EXPECT_FALSE(Input::KeyHeld(Key::Right));
}

}  // namespace
}  // namespace brimblet::test
