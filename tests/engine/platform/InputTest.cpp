/*
 * Feeds raw touches, keys and text into the input queue and checks what each following frame shows
 * of them. Feed calls only queue events; World::RunFrame takes them up, so the order of feeding
 * and running matters. The last test covers the mapping between window and screen points.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

namespace Feed = Input::Feed;

/// Runs frames, and spells each one's fingers: "B" began, "H" held, "E" ended, "C" cancelled.
std::string Frames(int count) {
    std::string spelled;
    for (int frame = 0; frame < count; ++frame) {
        World::RunFrame();
        if (frame > 0) spelled += ' ';
        if (Input::Fingers().empty()) spelled += '-';
        for (const Finger& finger : Input::Fingers()) {
            // The phase is used as an index, so its values must stay in the order began, held,
            // ended.
            spelled += finger.cancelled ? 'C' : "BHE"[static_cast<int>(finger.phase)];
        }
    }
    return spelled;
}

TEST(InputTest, PressesShorterThanAFrameAreAllSeen) {
    for (int press = 0; press < 2; ++press) {
        Feed::Touch(1, {10, 20});
        Feed::Lift(1);
    }
    // All four events came before the first frame, so they are spread out, one change of the
    // finger to a frame.
    EXPECT_EQ(Frames(5), "B E B E -");

    Input::BindKeyToPoint(Key::Space, {5, 5});
    for (int press = 0; press < 2; ++press) {
        Feed::KeyDown(Key::Space);
        Feed::KeyUp(Key::Space);
    }
    EXPECT_EQ(Frames(5), "B E B E -");
}

TEST(InputTest, AKeyIsAFingerButNeverThePointer) {
    Input::BindKeyToPoint(Key::Left, {50, 60});
    Feed::KeyDown(Key::Left);
    EXPECT_EQ(Frames(1), "B");
    EXPECT_EQ(Input::Fingers()[0].position, Vec2(50, 60));
    EXPECT_FALSE(Input::PointerWentDown());

    // A second press without a release is a repeat: the key is typed again but has not gone down
    // again.
    Feed::KeyDown(Key::Left);
    // The touch has the same number as the key and must still be a finger of its own.
    Feed::Touch(static_cast<int>(Key::Left), {1, 2});
    EXPECT_EQ(Frames(1), "HB");
    EXPECT_TRUE(Input::KeyTyped(Key::Left));
    EXPECT_FALSE(Input::KeyWentDown(Key::Left));
    EXPECT_TRUE(Input::PointerWentDown());

    Feed::KeyUp(Key::Left);
    EXPECT_EQ(Frames(1), "EH");
    ASSERT_EQ(Input::FingersDown().size(), 1U);
    EXPECT_EQ(Input::FingersDown()[0].position, Vec2(1, 2));
}

TEST(InputTest, LosingTheFocusLiftsEverything) {
    Input::BindKeyToPoint(Key::Right, {50, 60});
    Feed::KeyDown(Key::Right);
    Feed::Touch(1, {1, 2});
    EXPECT_EQ(Frames(2), "BB HH");
    // This touch is cancelled before a frame has shown it, so just the two older fingers end with
    // "C".
    Feed::Touch(2, {3, 4});
    Feed::LiftAll();
    EXPECT_EQ(Frames(2), "CC -");
    EXPECT_FALSE(Input::KeyHeld(Key::Right));
}

TEST(InputTest, AFocusedFieldGetsLettersAndEditsInOrder) {
    Input::BindKeyToPoint(Key::Left, {50, 60});
    Input::SetTextFocus(true);
    Feed::KeyDown(Key::M);
    Feed::Text("m");
    Feed::KeyDown(Key::Left);
    Feed::Text("é");

    // Text and editing keys are split over frames to keep their order: "m", then Left, then "é".
    // While the field has the focus, M is not reported as going down and Left makes no finger.
    World::RunFrame();
    EXPECT_EQ(Input::Text(), "m");
    EXPECT_FALSE(Input::KeyWentDown(Key::M));
    EXPECT_EQ(Frames(1), "-");
    EXPECT_TRUE(Input::KeyTyped(Key::Left));
    EXPECT_EQ(Input::Text(), "");
    World::RunFrame();
    EXPECT_EQ(Input::Text(), "é");
}

TEST(ScreenTest, AResizedWindowKeepsTheShapeAndMapsPointsBack) {
    Screen::SetSize(100, 200);
    Screen::SetOutputSize(600, 400);
    // The 1:2 shape fills the height of 400, so it is 200 wide with 200 left free on both sides.
    EXPECT_EQ(Screen::Output(), (Screen::Viewport{200, 0, 200, 400}));
    EXPECT_LT(Distance(Screen::FromWindow({0.5f, 0.25f}), Vec2(50, 150)), 1e-3f);

    Screen::SetOutputSize(50, 400);
    EXPECT_EQ(Screen::Output(), (Screen::Viewport{0, 150, 50, 100}));
    // Window points are fractions measured from the top: 0.625 * 400 = 250 is the lower edge of
    // the viewport, which is y = 0 on the screen.
    EXPECT_LT(Distance(Screen::FromWindow({1.0f, 0.625f}), Vec2(100, 0)), 1e-3f);
    EXPECT_LT(Distance(Screen::ToWindow({100, 0}), Vec2(1.0f, 0.625f)), 1e-3f);
}

}  // namespace
}  // namespace engine
