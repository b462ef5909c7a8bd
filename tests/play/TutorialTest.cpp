/*
 * Plays the tutorial stage by stage and checks that it can be finished, repeated, died in and left
 * under awkward conditions. PlayToStage carries the hero on from wherever it stands, so the loops
 * go through the stages in rising order, and FinishTutorial plays the rest. The scene's
 * singletons, the static shield flag and the saved record are shared by all these steps, which is
 * why a test sets them just before the part that depends on them.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "hero/PlayerInput.h"
#include "levels/tutorial/TutorialNail.h"
#include "levels/tutorial/TutorialObjects.h"
#include "levels/tutorial/TutorialScene.h"
#include "levels/tutorial/TutorialTopLine.h"
#include "levels/tutorial/TutorialUI.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "support/LogCapture.h"
#include "support/ScreenCheck.h"
#include "support/TutorialPlay.h"
#include "ui/GameSceneCoverUI.h"

namespace brimblet::test {
namespace {

using BigBridge::Event::isDoubleLife;

class TutorialTest : public TutorialPlay {
protected:
    // The second of waiting lets the change take effect before the caller looks at the hero.
    static void ToggleTutorial() {
        Press(Key::M);
        StepSeconds(1.0f);
    }
    // A nail is out when its body lies within 0.01 of its second anchor point. One still on its
    // way does not count.
    static int NailsOut() {
        const auto& nails = TutorialScene::Ins->nailArray;
        return static_cast<int>(std::count_if(nails.begin(), nails.end(), [](const auto& nail) {
            return Distance(nail->m_NailBody->Position(), nail->m_AnchorPoint[1]->Position()) < 0.01f;
        }));
    }
};

TEST_F(TutorialTest, ANewcomerFinishesItAndCanFinishItAgain) {
    StartTutorial();
    ASSERT_TRUE(TheHero().IsInTutorial());
    EXPECT_EQ(Archive::Coin(), 0);
    // Taken before anything is triggered, as the number to compare with here and after each
    // restart.
    const int nails = NailsOut();

    // A fatal failure inside a helper ends only the helper. The macro ends the test as well, so
    // that later checks do not run from the wrong stage.
    ASSERT_NO_FATAL_FAILURE(PlayToStage(7));
    EXPECT_EQ(TutorialUI::Ins->tutorialText->GetText(), LocalText::Ins().TutorialDescription[7]);
    EXPECT_EQ(NailsOut(), nails - 2) << "the monster and the checkpoint each retract theirs";
    // Reaching the last lessons is not enough: the record changes only once the tutorial has been
    // finished.
    EXPECT_FALSE(Archive::HasTutorial());
    ASSERT_NO_FATAL_FAILURE(FinishTutorial());
    EXPECT_TRUE(Archive::HasTutorial());
    EXPECT_TRUE(isDoubleLife);
    EXPECT_EQ(Archive::CheckPointTriggerCount(), 1);
    // The tutorial must not count as a climbed level.
    EXPECT_EQ(Archive::HighestLevel(), 0);
    EXPECT_NEAR(HeroAt().x, 0.0f, 0.01f);
    EXPECT_FALSE(TutorialUI::Ins->root->IsActive());

    // With the shield of the first visit, and then with neither a shield nor the coins for one.
    for (const bool shielded : {true, false}) {
        SCOPED_TRACE(shielded);
        isDoubleLife = shielded;
        Archive::SetDoubleLifeBuyCount(5);
        ToggleTutorial();
        ASSERT_TRUE(TheHero().IsInTutorial());
        // A restart has to undo the first visit: all nails are out again and the monster is alive
        // at its full size.
        EXPECT_EQ(NailsOut(), nails);
        const Monster& monster = Find<Monster_Tutorial>();
        EXPECT_FALSE(monster.IsDeath());
        EXPECT_EQ(monster.bodyTransform->LocalScale(), Vec3(1.0f));
        // Emptied after the restart and before the rest is played, so that no shield can be paid
        // for on the way. The flag must then end as it began.
        Archive::SetCoin(0);
        ASSERT_NO_FATAL_FAILURE(FinishTutorial());
        EXPECT_EQ(isDoubleLife, shielded);
    }
}

// Four seconds of pushing against the right wall carry the hero up past where the lesson wants it,
// and the stage must still be the same.
TEST_F(TutorialTest, ClimbingAWallSkipsNoLesson) {
    StartTutorial();
    for (const int stage : {0, 1, 2, 3, 6}) {
        ASSERT_NO_FATAL_FAILURE(PlayToStage(stage));
        HoldFor(Pad::Right, 4.0f);
        Settle();
        EXPECT_EQ(Stage(), stage);
    }
}

TEST_F(TutorialTest, ADeathInAnyStageRevivesTheHeroInThatStageFromWhichItCanGoOn) {
    StartTutorial();
    for (int stage = 0; stage < TutorialScene::kLastStage; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(PlayToStage(stage));
        // Measured before the death, since the revived hero is to come back to about this height.
        const float floor = At().y;
        TheHero().Death("test");
        // The next round plays on from the revived hero, which is what proves that the stage can
        // still be passed.
        BigBridge::Event::OnRetry();
        Settle();
        EXPECT_NEAR(At().x, 0.0f, 0.01f);
        EXPECT_NEAR(At().y, floor, 0.85f);
    }
    FinishTutorial();
}

TEST_F(TutorialTest, TheSpikesTakeTheShieldAndThenALifeAndTheWayUpStaysOpen) {
    StartTutorial();
    ASSERT_NO_FATAL_FAILURE(PlayToStage(7));
    ClimbTo(Pad::Left, 25.0f);
    EXPECT_FALSE(isDoubleLife);
    // The first touch takes only the shield. After this pause, holding the same side has to cost
    // the life.
    StepSeconds(3.5f);
    Down(Pad::Left);
    EXPECT_TRUE(StepUntil([] { return TheHero().IsDeath(); }));
    Up(Pad::Left);
    // Finishing from here shows that neither loss has closed the way up.
    Retry();
    Settle();
    FinishTutorial();
}

TEST_F(TutorialTest, RandomPlayNeverCrushesTheHeroOrLeavesItUnderALineThatItHasPassed) {
    StartTutorial();
    const LogCapture log;
    // Collected once, because the rounds below restart the tutorial without loading the scene
    // again.
    const auto lines = World::FindAll<TutorialTopLine>();
    for (int stage = 0; stage < TutorialScene::kLastStage; ++stage) {
        // From the start of each stage in turn.
        BigBridge::Event::SetTutorialMode(true);
        Settle();
        ASSERT_NO_FATAL_FAILURE(PlayToStage(stage));
        // Ends early at the last stage, where there are no more lines to pass.
        for (int move = 0; move < 150 && Stage() < TutorialScene::kLastStage; ++move) {
            if (TheHero().IsDeath()) Retry();
            const Pad side = Random::Int(0, 2) == 0 ? Pad::Left : Pad::Right;
            Down(side);
            if (Random::Int(0, 3) > 0) Jump();
            HoldFor(side, Random::Float(0.05f, 0.5f));
            for (const TutorialTopLine* line : lines) {
                const bool behind = line->tutorialIndex < Stage() && line->isShow;
                ASSERT_TRUE(!behind || HeroAt().y > line->Object().Position().y) << "stage " << Stage();
            }
        }
        // The last move may have been deadly, and the next round needs a living hero to restart
        // with.
        if (TheHero().IsDeath()) Retry();
    }
    // Crushing is detected by its log message, so this check depends on that wording.
    EXPECT_FALSE(log.Has("extrusion"));
}

TEST_F(TutorialTest, LeavingIsTriedAgainWhenAnotherActionTakesTheCover) {
    StartTutorial();
    ASSERT_NO_FATAL_FAILURE(PlayToStage(TutorialScene::kLastStage));
    GameSceneCoverUI& cover = *GameSceneCoverUI::Ins;
    // The cover has to be taken while it is sliding in for the exit, or there would be nothing to
    // interrupt.
    ASSERT_TRUE(StepUntil([&cover] { return cover.IsSlidingIn(); }, 3.0f));
    // The other action also stops the clock, as a pause does, so the exit has to wait until time
    // runs again.
    cover.Play(Callback<>([] { Clock::SetTimeScale(0.0f); }));
    StepSeconds(3.0f);
    EXPECT_TRUE(TheHero().IsInTutorial());

    Clock::SetTimeScale(1.0f);
    StepSeconds(1.5f);
    EXPECT_TRUE(Archive::HasTutorial());
    // A retry that was not cancelled would slide the cover in a second time.
    EXPECT_FALSE(StepUntil([&cover] { return cover.IsSlidingIn(); }, 3.0f)) << "it leaves once";
}

TEST_F(TutorialTest, EveryTextFitsBetweenTheButtonsAndTheHero) {
    Boot();
    for (int stage = 0; stage <= TutorialScene::kLastStage; ++stage) {
        ExpectScreenIsSoundEverywhere([&] {
            // Loaded anew for each screen and each text, so TutorialUI::Ins has to be read again
            // after it.
            World::LoadSceneNow(scenes::Game);
            TutorialUI::Ins->SetTutorialString(stage);
            Step();
            const Rect panel = RectTransform::Of(*TutorialUI::Ins->root).ScreenRect();
            // The panel has to lie between the top of the jump button's area and 40% of the
            // screen's height. On a screen 1000 high with the button ending at 200, that is from
            // 200 to 400.
            EXPECT_GT(panel.y, Find<PlayerInput>().AreaOf(PlayerInput::kJump).Max().y);
            EXPECT_LT(panel.Max().y, Screen::Size().y * 0.4f);
        });
    }
}

}  // namespace
}  // namespace brimblet::test
