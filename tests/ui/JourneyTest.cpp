/*
 * Plays the whole game through its screen, once along a fixed route and once at random. The fixed
 * route goes from an empty record through the tutorial and a climb to the quit dialog, then reads
 * the record back. The random one presses, drags and goes back at will for six legs of 200
 * actions, and after each leg must find its way to the menu. Both end by expecting an empty error
 * log.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "progress/Archive.h"
#include "support/LogCapture.h"
#include "support/TutorialPlay.h"
#include "ui/menu/QuitDialog.h"
#include "ui/pause/PauseQuestSettingUI.h"

namespace brimblet::test {
namespace {

/// The game from its first picture on, with nothing but fingers and the back key.
class Journey : public TutorialPlay {
protected:
    // Puts the quit question on the screen in place of the host's stored answer. `mayQuit` is read
    // when the dialog is answered, not here, so a derived fixture can still turn a yes into a no.
    Journey() {
        host.askToQuit = [this](const std::function<void(bool)>& answer) {
            QuitDialog::Ins->Show(Callback<bool>([this, answer](bool quit) { answer(quit && mayQuit); }));
        };
    }

    static void Back() { Press(Key::Escape); }
    static void TapAndWait(std::string_view button) {
        TapButton(button);
        StepSeconds(1.5f);
    }

    static bool PauseShows() {
        // The panel exists only in some scenes, so a missing one counts as not showing.
        return PauseQuestSettingUI::Ins && PauseQuestSettingUI::Ins->root->IsActive();
    }

    bool mayQuit = true;
    LogCapture log;
};

TEST_F(Journey, FromAnEmptyRecordThroughTheTutorialAndTheClimbAndOutOfTheGame) {
    Boot();
    ASSERT_TRUE(StepUntilScene(scenes::Menu));
    StepSeconds(1.0f);
    TapAndWait("MenuSceneCover.StartGameScene");
    ASSERT_TRUE(TheHero().IsInTutorial());
    EXPECT_EQ(Archive::Coin(), 0);
    ASSERT_NO_FATAL_FAILURE(FinishTutorial());

    // Up the wall of the first room, and past its line.
    const float floor = HeroAt().y;
    Down(Pad::Left);
    EXPECT_TRUE(StepUntil([floor] { return HeroAt().y > floor + 5.5f; }));
    Up(Pad::Left);

    TapAndWait("Pause Button");
    ASSERT_TRUE(PauseShows());
    TapAndWait("PauseQuestSettingUI.ExitToMenu");
    ASSERT_EQ(World::SceneName(), scenes::Menu);
    EXPECT_EQ(Clock::TimeScale(), 1.0f);

    Back();
    // The back key alone must not quit; it only brings up the question.
    EXPECT_FALSE(Device::QuitRequested());
    TapButton("QuitDialog.Quit");
    EXPECT_TRUE(StepUntil(Device::QuitRequested, 0.5f));
    // Reads the record again, so the tutorial's completion has to have been stored and not just
    // held in memory.
    Archive::Load();
    EXPECT_TRUE(Archive::HasTutorial());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

/// Other runs can be had with `--gtest_random_seed`.
class RandomJourney : public Journey {
protected:
    // A random tap on the dialog's quit button would otherwise ask the device to quit in the
    // middle of the run.
    RandomJourney() { mayQuit = false; }

    // From 0 to `end` - 1; `end` must not be zero.
    int Below(std::size_t end) { return static_cast<int>(dice() % end); }

    /// Mostly on a button that is showing.
    Vec2 AnyPoint() {
        // The first entry is any point of the screen, so the list is never empty. With nine live
        // buttons, one choice in ten is that free point.
        std::vector<Vec2> points{{Below(Screen::Width()), Below(Screen::Height())}};
        for (const Button* button : World::FindAll<Button>()) {
            const Vec2 point = button->GetRect().ScreenRect().Center();
            if (button->IsLive() && point.x > 0 && point.x < Screen::Size().x) points.push_back(point);
        }
        return points[Below(points.size())];
    }

    void DoAnything() {
        // The named kinds are 0 to 3 and the numbers 4 to 7 fall through as plain taps, so half of
        // all actions are taps.
        enum Kind { BackKey, TwoFingers, Drag, Play, KindsWithTaps = 8 };
        const int kind = Below(KindsWithTaps);
        if (kind == BackKey) return Back();
        // Play holds one finger for 1 to 120 frames, plus the frame that the other kinds share.
        Input::Feed::Touch(1, kind == Play ? Vec2(Below(Screen::Width()), 80) : AnyPoint());
        if (kind == TwoFingers) Input::Feed::Touch(2, AnyPoint());
        Step(kind == Play ? 1 + Below(120) : 1);
        // The same finger at a new point is a move, not a second touch.
        if (kind == Drag) Input::Feed::Touch(1, AnyPoint());
        Step();
        Input::Feed::Lift(1);
        Input::Feed::Lift(2);
    }

    /// What a player does who has had enough: false if something bars the way. The taps open a gift box.
    static bool ReachMenu() {
        // The scene is looked at before the tap and the back key, so a menu already reached is
        // left alone. The second that passes first gives a scene change or an opening panel time
        // to finish.
        for (int tries = 0; tries < 20; ++tries) {
            StepSeconds(1.0f);
            if (World::SceneName() == scenes::Menu) return true;
            Tap({Screen::Size().x / 2, Screen::Size().y - 2});
            Back();
        }
        return false;
    }

    // The flag is 0 unless it is given, so plain runs repeat the same actions and a failure can be
    // played again.
    std::mt19937 dice{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(RandomJourney, OverAllScenesNeverFreezesTheGameNorBarsTheWayOut) {
    constexpr int kActionsALeg = 200;
    std::map<std::string, int, std::less<>> actionsIn;
    Boot();
    for (int leg = 0; leg < 6; ++leg) {
        for (int action = 0; action < kActionsALeg; ++action) {
            // Counted before the action, under the scene that it is aimed at.
            ++actionsIn[World::SceneName()];
            DoAnything();
            Step(1 + Below(20));
            // Fails both ways: when time stands still without the pause panel, and when the panel
            // is up while time runs.
            ASSERT_EQ(Clock::TimeScale() == 0.0f, PauseShows()) << "leg " << leg << ", action " << action;
            ASSERT_GE(Archive::Coin(), 0);
        }
        ASSERT_TRUE(ReachMenu()) << "leg " << leg << " ends in " << World::SceneName();
        // The later legs are those of a seasoned player with coins to spend.
        Archive::SetHasTutorial(leg >= 1);
        // Set at the end of a leg for the next one: after leg 0 there are 0 coins and no tutorial
        // done, after leg 3 there are 900 coins and a highest level of 120.
        Archive::SetCoin(300 * leg);
        Archive::SetHighestLevel(40 * leg);
        // The two ways into play take turns, so legs 1, 3 and 5 start from the net button, and
        // legs 2 and 4 from the game button.
        TapButton(leg % 2 == 0 ? "MenuSceneCover.StartNetScene" : "MenuSceneCover.StartGameScene");
    }
    // Without this the test could pass while stuck in one scene.
    for (const std::string_view scene : {scenes::Menu, scenes::Game, scenes::Lobby, scenes::Race}) {
        EXPECT_TRUE(actionsIn.contains(scene)) << scene;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace brimblet::test
