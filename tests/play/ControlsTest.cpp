/*
 * Checks the controls from raw input to the hero's movement. The first two tests feed touches
 * straight into Input and step the clock themselves. The last one opens a window and sends it key
 * and mouse commands through Do, then waits with Sees until the hero has reacted.
 */
#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "hero/PlayerInput.h"
#include "support/Desktop.h"
#include "support/PlayTest.h"

namespace brimblet::test {
namespace {

using Controls = PlayTest;

TEST_F(Controls, EachButtonIsWhereItIsDrawnOnEveryScreenShape) {
    // Height to width runs from about 1.3 through 1.8 to 2.2, and the size is set before the scene
    // starts.
    for (const auto& [width, height] : {std::pair{640, 1136}, {720, 1600}, {768, 1024}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        StartInEmptyShaft();
        const auto& input = Find<PlayerInput>();
        // The right edge of the previous button. The pads are visited from left to right, so an
        // area that starts before this edge would overlap its neighbour.
        float freeFrom = 0;
        for (const auto pad : {PlayerInput::kLeft, PlayerInput::kRight, PlayerInput::kJump}) {
            const Rect area = input.AreaOf(pad);
            const Image& image = *input.ButtonImage[pad];
            EXPECT_GE(area.x, freeFrom - 0.01f);
            freeFrom = area.Max().x;
            const Rect picture = image.GetRect().ScreenRect();
            // Both are upright rectangles, so two opposite corners are enough to prove that the
            // whole picture can be touched.
            EXPECT_TRUE(area.Contains(picture.Min()) && area.Contains(picture.Max()));

            Input::Feed::Touch(1, picture.Center());
            Step();
            EXPECT_EQ(image.GetSprite(), input.ClickButtonSprite[pad]);
            Input::Feed::Lift(1);
            Step();
            EXPECT_EQ(image.GetSprite(), input.NormalButtonSprite[pad]);
        }
        EXPECT_LE(freeFrom, static_cast<float>(width) + 0.01f);
    }
}

TEST_F(Controls, AFingerJumpsAsItSlidesOnToTheButtonAndNotWhileItRests) {
    StartInEmptyShaft();
    const float ground = HeroAt().y;
    Input::Feed::Touch(1, Screen::Size() * 0.5f);
    EXPECT_NEAR(Apex(0.2f), ground, 0.01f);
    // The same finger, 1, moves without being lifted, which makes this a slide and not a new
    // touch.
    Input::Feed::Touch(1, Find<PlayerInput>().AreaOf(PlayerInput::kJump).Center());
    EXPECT_NEAR(Apex(1.0f), ground + 1.4f, 0.05f);
    // The finger still rests on the button, so a repeated jump would show up here as a second
    // rise.
    EXPECT_NEAR(Apex(1.0f), ground, 0.03f);
}

// Bases are constructed in the order written and destroyed in reverse, so Desktop is there before
// PlayTest and outlasts it.
class WindowControls : public Desktop, public PlayTest {};

TEST_F(WindowControls, KeysAndMouseSteerTheHeroAndNothingStaysHeldWithoutTheFocus) {
    Screen::SetSize(320, 568);
    Window& window = application.OpenWindow();
    StartInEmptyShaft();
    const std::string id = FindWindow();
    // With the window in the screen's corner, the mouse positions computed below need no offset,
    // and the focus makes the keys arrive here.
    Do("windowmove " + id + " 0 0 windowfocus --sync " + id);
    const auto atRest = [] { return Input::Fingers().empty() && HeroAt().y < 0.1f; };

    Do("keydown Right");
    EXPECT_TRUE(Sees(window, [] { return HeroAt().x > 1; }));
    Do("keyup Right key space");
    // The limit on x keeps the hero off the right wall, where height could also come from
    // climbing.
    EXPECT_TRUE(Sees(window, [] { return HeroAt().y > 1.3f && HeroAt().x < 2.5f; }));
    EXPECT_TRUE(Sees(window, atRest));

    const auto mouseTo = [](PlayerInput::Pad pad) {
        const Vec2 point = Find<PlayerInput>().AreaOf(pad).Center();
        // The pointer's y grows downwards and the game's upwards: at a height of 568, a y of 100
        // becomes 468. The trailing space lets another command follow.
        return fmt::format("mousemove {:.0f} {:.0f} ", point.x, Screen::Size().y - point.y);
    };
    Do(mouseTo(PlayerInput::kLeft) + "mousedown 1");
    EXPECT_TRUE(Sees(window, [] { return HeroAt().x < -1; }));
    Do("mouseup 1 " + mouseTo(PlayerInput::kJump) + "click 1");
    EXPECT_TRUE(Sees(window, [] { return HeroAt().y > 1.3f && HeroAt().x > -2.5f; }));

    Do("keydown Left");
    EXPECT_TRUE(Sees(window, [] { return HeroAt().y > 3; })) << "up the wall";
    // Left is still down and no keyup is sent, so the hero can only come to rest if losing the
    // focus releases the key.
    TakeFocusAway();
    EXPECT_TRUE(Sees(window, atRest));
}

}  // namespace
}  // namespace brimblet::test
