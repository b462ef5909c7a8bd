/*
 * Plays the climb scene through key presses, taps and counted frames, and checks the back key,
 * toast, banner, cover, tutorial and drawer. The tests start from the `Shell` fixture, whose
 * constructor leaves the scene settled and the panel stack empty. The interface objects are
 * reached through their static `Ins` pointers, while callbacks leave letters in `heard` to show
 * which ran and in what order. Several tests stop or slow the clock to tell what counts real time
 * from what waits for game time.
 */
#include "content/ui/Kit.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "hero/camera/CameraFollow.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "support/GameTest.h"
#include "support/ScreenCheck.h"
#include "ui/DrawerUIBase.h"
#include "ui/GameSceneCoverUI.h"
#include "ui/MessageCanvas.h"
#include "ui/Toast.h"
#include "ui/UIStack.h"

namespace brimblet::test {
namespace {

/// The climb, settled, with nothing open.
class Shell : public GameTest {
protected:
    // The loop ends as soon as the stack is empty, because one more Escape would count as the
    // first of the two presses that leave the scene.
    Shell() {
        Boot();
        // Must precede the load: a scene loaded without this flag starts in the tutorial.
        Archive::SetHasTutorial(true);
        World::LoadSceneNow(scenes::Game);
        StepSeconds(1.0f);
        while (!UIStack::Ins->IsEmpty()) Press(Key::Escape);
    }

    // The callback writes into the fixture, so it must not run after the test has ended.
    Callback<> Note(char letter) {
        return Callback<>([this, letter] { heard += letter; });
    }
    static bool ToastShows() { return Toast::Ins->toastRoot->IsActive(); }

    std::string heard;
};

TEST_F(Shell, TheBackKeyClosesPanelsFromTheTopAndANewSceneForgetsThem) {
    // Popping an empty stack must do no harm.
    UIStack::Ins->PurePop();
    for (const char letter : {'a', 'b', 'c', 'd'}) UIStack::Ins->Push(Note(letter));
    // `PurePop` takes d off without calling it. Escape then calls c and Z calls b, while the Z
    // pressed during text input calls nothing, which leaves a on the stack.
    UIStack::Ins->PurePop();
    Press(Key::Escape);
    Press(Key::Z);
    Input::SetTextFocus(true);
    Press(Key::Z);
    Input::SetTextFocus(false);
    EXPECT_EQ(heard, "cb");
    EXPECT_FALSE(ToastShows());

    // The load drops a uncalled, so Escape finds no panel and asks the host for its exit dialog
    // instead.
    World::LoadSceneNow(scenes::Menu);
    Press(Key::Escape);
    EXPECT_EQ(heard, "cb");
    EXPECT_EQ(host.CountCalls("showExitDialog"), 1);
}

// Two seconds are 120 frames. After 119 steps the second press is already too late and only asks
// again; the third follows that one by 118 steps and leaves. The clock stands still throughout, so
// the limit runs on real time.
TEST_F(Shell, ASecondPressLeavesWithinTwoSecondsAlsoWhileTheGameIsStopped) {
    Clock::SetTimeScale(0.0f);
    Press(Key::Escape);
    Step(119);
    Press(Key::Escape);
    ASSERT_EQ(World::SceneName(), scenes::Game);
    EXPECT_EQ(Toast::Ins->toastText->GetText(), LocalText::Ins().ClickAgainToMenu);
    Step(118);
    Press(Key::Escape);
    EXPECT_EQ(World::SceneName(), scenes::Menu);
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
}

TEST_F(Shell, InARaceTheFirstPressAsksAndASecondLeavesForTheLobbyWithTimeRunning) {
    World::LoadSceneNow(scenes::Lobby);
    TapButton("LANPrepareUI.ClickCreateHost");
    // Waits for the hero as well as the scene name, since the name alone does not prove that the
    // race is ready for keys.
    ASSERT_TRUE(StepUntil([] { return World::SceneName() == scenes::Race && Hero::Ins; }));
    Press(Key::Escape);
    StepSeconds(0.5f);
    EXPECT_EQ(World::SceneName(), scenes::Race);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(Toast::Ins->toastText->GetText(), LocalText::Ins().ClickAgainToMenu);

    // A scale other than 1 makes the reset visible. It is checked right after the press, before
    // the lobby has to be there.
    Clock::SetTimeScale(0.5f);
    Press(Key::Escape);
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
    EXPECT_TRUE(StepUntilScene(scenes::Lobby));
}

TEST_F(Shell, ASecondToastGetsItsOwnTwoSeconds) {
    Toast::Ins->Show("one");
    StepSeconds(1.5f);
    // At 1.5 s the second toast starts afresh. The next check comes 3 s after the first toast,
    // whose own two seconds would be over, and the last one at 2.05 s of the second.
    Toast::Ins->Show("two");
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Toast::Ins->graphicArray[0]->GetColor().a, 0.6f);
    EXPECT_TRUE(ToastShows());
    StepSeconds(0.55f);
    EXPECT_FALSE(ToastShows());
}

TEST_F(Shell, TheBannerFliesInWaitsOnGameTimeAndLeaves) {
    const Text& text = *MessageCanvas::Ins->msgText;
    MessageCanvas::Ins->ShowMessage("done");
    StepSeconds(0.5f);
    // Four seconds with the clock stopped must not use up the banner's waiting time; it is gone
    // only after 3 s more of game time.
    Clock::SetTimeScale(0.0f);
    StepSeconds(4.0f);
    EXPECT_TRUE(text.IsLive());
    EXPECT_EQ(text.Object().Parent()->GetTransform().LocalPosition().x, 0.0f);
    Clock::SetTimeScale(1.0f);
    StepSeconds(3.0f);
    EXPECT_FALSE(text.IsLive());

    // Five seconds after the B key the text is still live, longer than the 3.5 s of game time
    // after which the message above was gone.
    Press(Key::B);
    StepSeconds(5.0f);
    EXPECT_TRUE(text.IsLive());
}

TEST_F(Shell, TheCoverRunsTheLatestActionOnceWhileItHidesTheScreen) {
    GameSceneCoverUI& cover = *GameSceneCoverUI::Ins;
    // The second pass stops the clock, so the cover has to move on real time.
    for (const float timeScale : {1.0f, 0.0f}) {
        heard.clear();
        Clock::SetTimeScale(timeScale);
        cover.Play(Note('a'));
        Step(10);
        // Replaces a before it has run. Nothing may be heard up to this step's 14th frame, and b
        // must follow within 0.04 s.
        cover.Play(Note('b'));
        Step(14);
        EXPECT_EQ(heard, "");
        ASSERT_TRUE(StepUntil([this] { return !heard.empty(); }, 0.04f));
        // Measured as soon as the action has run, when the page must span the width from 0 to 640;
        // 16 frames later it is already inactive.
        const Rect page = cover.PageRoot->ScreenRect();
        EXPECT_TRUE(page.x <= 0.0f && page.Max().x >= 640.0f);
        Step(16);
        EXPECT_EQ(heard, "b");
        EXPECT_FALSE(cover.PageRoot->Object().IsActive());
    }
}

TEST_F(Shell, TheToastAndTheBannerHoldTheirTextsEverywhere) {
    ExpectScreenIsSoundEverywhere([] {
        World::LoadSceneNow(scenes::Game);
        const auto announce = [] {
            Toast::Ins->Show(LocalText::Ins().ClickAgainToMenu);
            MessageCanvas::Ins->ShowMessage(LocalText::Ins().NewSceneUnlock);
        };
        // Shows both texts again whenever the language changes, so they are measured in the new
        // language; the direct call covers the one already set.
        LocalText::Ins().onSetLanguage.Connect(*Toast::Ins, announce);
        announce();
        StepSeconds(1.0f);
    });
}

TEST_F(Shell, ANewcomerIsInTheTutorialBeforeTheCoverOpens) {
    EXPECT_FALSE(Hero::Ins->IsInTutorial());
    Archive::SetHasTutorial(false);
    World::LoadSceneNow(scenes::Game);
    // No step follows the load, so the tutorial must already be on while the cover's page is still
    // at x 0.
    EXPECT_TRUE(Hero::Ins->IsInTutorial());
    EXPECT_EQ(GameSceneCoverUI::Ins->PageRoot->AnchoredPosition().x, 0.0f);
}

TEST_F(Shell, TheTutorialKeyAlsoWorksBehindThePausePanelAndAcrossASkinChange) {
    const Vec3 checkPoint = BigBridge::Value::LastCheckPointPosition();
    const auto slide = [](Key key) {
        Press(key);
        StepSeconds(0.6f);
    };
    TapButton("PauseQuestSettingUI.Open");
    StepSeconds(0.6f);
    // M switches the tutorial on behind the open panel, and the state has to survive the new skin
    // and the closing of the panel. The second M switches it off, which returns the hero to the
    // checkpoint's x and the camera to 0.
    slide(Key::M);
    Hero::Ins->ChangeSkin(1);
    slide(Key::Escape);
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
    EXPECT_TRUE(Hero::Ins->IsInTutorial());
    EXPECT_EQ(CameraFollow::Ins->Object().Position().x, Hero::Ins->Object().Position().x);

    slide(Key::M);
    EXPECT_FALSE(Hero::Ins->IsInTutorial());
    EXPECT_EQ(Hero::Ins->Object().Position().x, checkPoint.x);
    EXPECT_EQ(CameraFollow::Ins->Object().Position().x, 0.0f);
}

TEST_F(Shell, ADrawerGrowsToItsHoldersWidthAndHidesOnceClosed) {
    SceneObject& holder =
        content::ui::Node(content::ui::NewCanvas("Test", 0), "Holder", content::ui::Center({200, 50}));
    auto& drawer = holder.Add<DrawerUIBase>();
    // Starts with no width, so the 200 reached after eight frames must come from the holder.
    drawer.DrawerUIRoot =
        RectTransform::Of(content::ui::Node(holder, "Drawer", content::ui::Left({0, 50}, {})));
    drawer.Show();
    Step(8);
    EXPECT_EQ(drawer.DrawerUIRoot->ScreenRect(), RectTransform::Of(holder).ScreenRect());
    drawer.Hide();
    Step(3);
    // 141.4 is about 0.707 of 200: three frames into closing, the drawer has lost less than a
    // third of its width.
    EXPECT_NEAR(drawer.DrawerUIRoot->Width(), 141.4f, 0.1f);
    Step(5);
    EXPECT_FALSE(drawer.DrawerUIRoot->Object().IsActive());
}

}  // namespace
}  // namespace brimblet::test
