/*
 * Covers the quest panel and the small displays around play: the coin counter, the retry hint and
 * the check point drawer. Quests are written in their saved form, or renewed by moving the
 * calendar, and then observed through the panel, its bars and the coin balance. Several tests open
 * the quest panel and the pause panel close together, because both answer the back key and a gift
 * box bought from the first is paid for in the second. Short waits before a Settle() catch the
 * states in between.
 */
#include "content/heroes/HeroCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "hero/BigBridge.h"
#include "hero/camera/CameraRenderImage.h"
#include "objects/checkpoint/CheckPoint.h"
#include "ui/PanelsTest.h"
#include "ui/hud/CheckPointUI.h"
#include "ui/hud/GameDataUI.h"
#include "ui/hud/RetryHint.h"
#include "ui/quests/MiniQuest.h"
#include "ui/quests/QuestPriceButton.h"

namespace brimblet::test {
namespace {

using QuestPanel = PanelsTest;
using Hud = PanelsTest;

TEST_F(QuestPanel, OpensWithTheGameAndGivesWayToEveryKindOfInput) {
    // With the tutorial done the panel opens by itself; the test further down leaves this unset
    // and expects no panel.
    Archive::SetHasTutorial(true);
    World::LoadSceneNow(scenes::Game);
    StepSeconds(1.0f);
    // Each entry is one way to close the panel. The last taps the bars that also open it, so they
    // have to work as a toggle.
    const std::function<void()> ways[] = {[] { Press(Key::Escape); }, [] { Press(Key::Left); }, Jump,
                                          [] { TapButton("QuestUI.HideForUI"); },
                                          [] { TapButton("Quest Bars"); }};
    for (const auto& close : ways) {
        SCOPED_TRACE(&close - ways);
        ASSERT_TRUE(QuestsShow());
        close();
        Settle();
        EXPECT_FALSE(QuestsShow());
        EXPECT_TRUE(UIStack::Ins->IsEmpty());
        // Reopens the panel for the next way, which expects to find it showing.
        OpenQuests();
    }
}

TEST_F(QuestPanel, LeavesTheHeroInSight) {
    StartGame();
    OpenQuests();
    // The top of the hero: half a canvas above his centre. On screen it has to lie below the lower
    // edge of the panel.
    const Vec2 hat = HeroAt() + Vec2{0.0f, content::kHeroCanvasSize / 2};
    EXPECT_LT(CameraRenderImage::Ins->mCamera()->WorldToScreen({hat, 0.0f}).y,
              QuestUI::Ins->newQuestAnimBottomRectTransform->ScreenRect().Min().y);
}

TEST_F(QuestPanel, StaysAwayInTheTutorial) {
    World::LoadSceneNow(scenes::Game);
    StepSeconds(1.5f);
    EXPECT_FALSE(QuestsShow());
    EXPECT_FALSE(QuestUI::Ins->miniBarRoot->IsActive());
}

TEST_F(QuestPanel, ARewardIsPaidOnceAndTheBarsShowWhatWaits) {
    // The first and third quests are unfinished, while the second is finished but not yet claimed.
    SetQuests({"4.5.False", "5.15.False", "3.0.False"});
    StartInEmptyShaft();
    Archive::SetCoin(0);
    const auto& bars = Find<MiniQuest>();
    EXPECT_NEAR(bars.questBar[0]->childTransform->Height(), 49.1f, 1e-3f);
    EXPECT_NEAR(bars.questBar[0]->childTransform->Object().GetTransform().LocalPosition().y, -17.0f, 1e-3f);
    EXPECT_FALSE(bars.questBar[0]->complateEffectObject->IsActive());
    EXPECT_TRUE(bars.questBar[1]->complateEffectObject->IsActive());
    EXPECT_TRUE(bars.redPoint->IsActive());

    OpenQuests();
    // The first tap must pay nothing and the third must not pay again. The direct call below goes
    // round the button, so the total of 100 is one payment.
    for (const char* button : {"Quest 0/Reward Button", "Quest 1/Reward Button", "Quest 1/Reward Button"})
        TapButton(button);
    auto& reward = *FindButton("Quest 1/Reward Button").Object().Get<QuestPriceButton>();
    reward.ReceivePrice();
    EXPECT_EQ(Archive::Coin(), 100);
    EXPECT_EQ(reward.getCoinParticle->settings.rate, 50.0f);
    EXPECT_EQ(Archive::QuestArray()[1], "5.15.True");
    EXPECT_FALSE(bars.redPoint->IsActive());
}

TEST_F(QuestPanel, ANewDayBringsNewQuestsWithTheirOwnRewards) {
    StartInEmptyShaft();
    for (int day = 1; day <= 6; ++day) {
        // Each round moves the date one day past the last. The panel must then open with no input
        // at all.
        Calendar::Set(DateTime{kToday.year, kToday.month, kToday.day + day});
        Settle();
        ASSERT_TRUE(QuestsShow());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(LabelOf("Quest " + std::to_string(i) + "/Reward Button"),
                      std::to_string(QuestManager::questArray[i].Price()));
        }
        // Closed again so that the next day's opening can be told from this one.
        Back();
        ASSERT_FALSE(QuestsShow());
    }
}

TEST_F(QuestPanel, NeverComesBetweenThePausePanelAndTheBackKey) {
    StartInEmptyShaft();
    int day = kToday.day;
    // The new day arrives once while the pause panel is still opening and once when it has fully
    // opened.
    for (const float secondsIntoPause : {0.1f, 1.0f}) {
        SCOPED_TRACE(secondsIntoPause);
        TapButton("Pause Button");
        StepSeconds(secondsIntoPause);
        Calendar::Set(DateTime{kToday.year, kToday.month, ++day});
        Settle();
        // The first back key must reach the pause panel. The quest panel waits until that is gone
        // and takes the second one.
        Back();
        ASSERT_FALSE(PausePanel().isOpen);
        EXPECT_TRUE(QuestsShow());
        Back();
        EXPECT_FALSE(QuestsShow());
        EXPECT_TRUE(UIStack::Ins->IsEmpty());
    }
}

TEST_F(QuestPanel, ItsGiftBoxIsBoughtOnceThePausePanelIsOpen) {
    StartInEmptyShaft();
    Archive::SetCoin(200);
    OpenQuests();
    TapButton("QuestUI.UnlockSkinProcessStart");
    // The tap only starts the process. The 50 coins are taken once the pause panel has opened,
    // which leaves 150.
    EXPECT_EQ(Archive::Coin(), 200);
    Settle();
    EXPECT_TRUE(PausePanel().isOpen && GiftShows());
    EXPECT_EQ(Archive::Coin(), 150);
}

TEST_F(QuestPanel, APurchaseIsDroppedIfThePausePanelIsClosedFirst) {
    StartInEmptyShaft();
    OpenQuests();
    Archive::SetCoin(200);
    // Lets the button notice the new balance before it is tapped.
    Step();
    TapButton("QuestUI.UnlockSkinProcessStart");
    // Closes the pause panel before the purchase has been made. Opening it by hand afterwards must
    // not carry out the abandoned request, so no coin is spent.
    Back();
    EXPECT_FALSE(PausePanel().isOpen);
    Pause();
    EXPECT_TRUE(PausePanel().isOpen);
    EXPECT_EQ(Archive::Coin(), 200);
}

TEST_F(Hud, TheCounterRollsByATenthOfTheGap) {
    StartInEmptyShaft();
    Archive::SetCoin(0);
    // Lets the counter roll down to zero first, so the values below start from a known text.
    StepSeconds(3.0f);
    const Text& shown = *PausePanel().normalCoinShow->Get<GameDataUI>()->coinText;
    // Collects each new text the counter shows, leaving out the frames in which it stands still.
    const auto rollTo = [&shown](int balance) {
        Archive::SetCoin(balance);
        std::vector<int> seen;
        for (int frame = 0; frame < 300; ++frame) {
            const std::string before = shown.GetText();
            Step();
            if (shown.GetText() != before) seen.push_back(std::stoi(shown.GetText()));
        }
        return seen;
    };
    const std::vector<int> up = rollTo(25);
    // Each step is a tenth of the gap, rounded down but at least 1. From 0 to 25 the gaps 25, 23
    // and 21 give steps of 2, then 19 gives 1, so 7 is followed by eighteen single steps: 22
    // values.
    ASSERT_EQ(up.size(), 22U);
    EXPECT_THAT(std::vector(up.begin(), up.begin() + 4), testing::ElementsAre(2, 4, 6, 7));
    // The gap of 3 rounds down to nothing, so the least step of 1 carries the counter down.
    EXPECT_THAT(rollTo(22), testing::ElementsAre(24, 23, 22));
}

TEST_F(Hud, HintsAtRetryingOnlyWhileATouchWouldRevive) {
    StartInEmptyShaft();
    const SceneObject& hint = *Find<RetryHint>().root;
    BigBridge::Event::OnHeroDeath("test");
    Step(5);
    // Just after the death a touch would not revive yet, so the hint has to wait.
    EXPECT_FALSE(hint.IsActive());
    Settle();
    EXPECT_TRUE(hint.IsActive());
    // Tapping on the hint itself must still reach the game and revive the hero.
    Tap(hint.Position());
    EXPECT_FALSE(TheHero().IsDeath() || hint.IsActive());
}

TEST_F(Hud, TheDrawerOffersOnlyAHigherCheckPointAndOnlyToTenCoins) {
    StartGame();
    // The drawer is built by hand, and the holder's width of 200 is the width it is expected to
    // slide out to.
    SceneObject& holder = RectTransform::Of(World::Create("Holder")).SetSize({200, 50}).Object();
    auto& drawer = holder.Add<CheckPointUI>();
    drawer.checkPointUIRoot = RectTransform::Of(holder.AddChild("Drawer"));
    drawer.checkPointButton = drawer.checkPointUIRoot->Object().Add<Button>();
    drawer.BGImage = holder.AddChild("Shade").Add<Image>();
    const int level = BigBridge::Value::CheckPointLevel();
    const auto offer = [&drawer](int offered, int coins) {
        Archive::SetCoin(coins);
        for (CheckPoint* each : World::FindAll<CheckPoint>()) {
            if (each->Level() == offered) drawer.ShowAll(*each);
        }
        Settle();
    };
    // Enough coins but the level already reached, so the drawer stays shut.
    offer(level, 10);
    EXPECT_FALSE(drawer.BGImage->IsLive());

    // One coin short: the drawer opens, but its button is disabled and the direct call below must
    // change nothing.
    offer(level + 1, 9);
    EXPECT_EQ(drawer.checkPointUIRoot->Width(), 200.0f);
    EXPECT_EQ(drawer.BGImage->GetColor(), Color::Black().WithAlpha(0.5f));
    EXPECT_FALSE(drawer.checkPointButton->Interactable());
    drawer.CheckPointButtonClick();
    EXPECT_EQ(BigBridge::Value::CheckPointLevel(), level);

    offer(level + 1, 10);
    EXPECT_TRUE(drawer.checkPointButton->Interactable());
    // The same call now moves the check point up one level, and the drawer closes behind it.
    drawer.CheckPointButtonClick();
    Settle();
    EXPECT_EQ(BigBridge::Value::CheckPointLevel(), level + 1);
    EXPECT_FALSE(drawer.BGImage->IsLive() || drawer.checkPointButton->IsLive());
}

}  // namespace
}  // namespace brimblet::test
