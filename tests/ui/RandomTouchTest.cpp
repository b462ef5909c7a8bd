/*
 * Plays 900 random actions and checks after each that the clock is stopped exactly when the pause
 * panel is showing. AnyPoint() picks the targets, DoAnything() turns them into keys and touches,
 * and a random number of steps lets the next action fall in the middle of an animation.
 */
#include <random>

#include "engine/platform/Screen.h"
#include "ui/PanelsTest.h"

namespace brimblet::test {
namespace {

class RandomTouch : public PanelsTest {
protected:
    int Below(std::size_t end) { return static_cast<int>(dice() % end); }

    /// Mostly on a button that is showing.
    Vec2 AnyPoint() {
        // One point anywhere on the screen comes first, so the list is never empty and Below()
        // never divides by zero.
        std::vector<Vec2> points{{Below(Screen::Width()), Below(Screen::Height())}};
        for (const Button* button : World::FindAll<Button>()) {
            const Vec2 point = button->GetRect().ScreenRect().Center();
            // Buttons that leave for the menu are passed over to keep the run in the game.
            const bool leaves = button->BindingName().ends_with("ExitToMenu");
            if (button->IsLive() && !leaves && point.x > 0 && point.x < Screen::Size().x)
                points.push_back(point);
        }
        return points[Below(points.size())];
    }

    void DoAnything() {
        const int kind = Below(8);
        if (kind == 0) return Press(Key::Escape);
        Input::Feed::Touch(1, AnyPoint());
        // Kind 1 adds a second finger and kind 2 moves the first; the remaining kinds are plain
        // taps.
        if (kind == 1) Input::Feed::Touch(2, AnyPoint());
        Step();
        if (kind == 2) Input::Feed::Touch(1, AnyPoint());
        Step();
        Input::Feed::Lift(1);
        Input::Feed::Lift(2);
    }

    // The fixed seed repeats the same choices in every run, so a reported action number can be
    // reached again.
    std::mt19937 dice{7};
};

TEST_F(RandomTouch, NeverLeavesTheGameFrozenBehindNoPanel) {
    Archive::SetHighestLevel(150);
    int pausedSteps = 0;
    for (int action = 0; action < 900; ++action) {
        if (World::SceneName() != scenes::Game) StartGame();
        if (action % 100 == 0) Archive::SetCoin(700);
        DoAnything();
        Step(1 + Below(20));
        if (World::SceneName() != scenes::Game) continue;
        const bool frozen = Clock::TimeScale() == 0.0f;
        pausedSteps += frozen ? 1 : 0;
        ASSERT_EQ(frozen, PausePanel().root->IsActive()) << "after action " << action;
        ASSERT_GE(Archive::Coin(), 0);
    }
    // Without these two checks the run could pass without ever pausing or buying a gift box.
    EXPECT_GT(pausedSteps, 50);
    EXPECT_GT(Archive::SkinCoinUnlockCount(), 0);
}

}  // namespace
}  // namespace brimblet::test
