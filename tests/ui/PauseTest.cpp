/*
 * Plays through the pause panel, the gift box bought from it and the chooser that offers the same
 * lists in the lobby. Taps and drags change the focused cell, the button under the list wears or
 * buys, and the outcome is read from the Archive and the scene objects. The pause panel stops the
 * clock, so what moves inside it must do so at time scale zero, while the chooser leaves the clock
 * running. Many tests end by checking that UIStack is empty, since a leftover entry would swallow
 * the next back key.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "hero/camera/CameraFollow.h"
#include "progress/HeroSkinSpriteResources.h"
#include "support/LogCapture.h"
#include "ui/PanelsTest.h"
#include "ui/chooser/NetPrepareHeroSkinButton.h"
#include "ui/chooser/NetSceneShownButton.h"
#include "ui/chooser/SkinSetUI.h"
#include "ui/pause/PauseTabRoot.h"
#include "ui/pause/ScrollUnit.h"

namespace brimblet::test {
namespace {

using Pausing = PanelsTest;
using Gift = PanelsTest;
using State = GiftBoxScene::State;

// Unlocks every hero first and then locks the given ones, so a gift box can only hold one of
// those. The worn hero is not changed, so don't lock it.
void LockOnly(std::initializer_list<int> skins) {
    std::fill_n(Archive::SkinUnlock().begin(), Archive::kHeroSkinCount, true);
    for (const int skin : skins) Archive::SkinUnlock()[skin] = false;
}

TEST_F(Pausing, EveryWayOutRestartsTheGameAndLeavesNothingForTheBackKey) {
    StartInEmptyShaft();
    for (const std::string_view way : {"Close Button", "Resume Button", "back key"}) {
        SCOPED_TRACE(way);
        Pause();
        EXPECT_EQ(Clock::TimeScale(), 0.0f);
        EXPECT_FALSE(CameraFollow::Ins->IsLive());
        // FindButton throws when no such button can be found, which is how its absence is checked.
        EXPECT_THROW(FindButton("Leaderboard Button"), std::runtime_error);

        way == "back key" ? Back() : TapAndSettle(way);
        EXPECT_FALSE(PausePanel().root->IsActive());
        EXPECT_EQ(Clock::TimeScale(), 1.0f);
        EXPECT_TRUE(CameraFollow::Ins->IsLive());
        EXPECT_TRUE(PausePanel().normalCoinShow->IsActive());
        EXPECT_TRUE(UIStack::Ins->IsEmpty());
    }
    Pause();
    TapButton("Exit Button");
    EXPECT_EQ(World::SceneName(), scenes::Menu);
    // Leaving for the menu has to restart the clock too, or the menu would open with its time
    // stopped.
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
}

TEST_F(Pausing, DraggingMovesTheFocusOnToTheStageAndStopsAtBothEnds) {
    StartInEmptyShaft();
    Pause();
    const auto drag = [](float from, float to) {
        // Steps of an eighth are exact in floating point, so the loop makes nine touches and the
        // last lies exactly on `to`.
        for (float share = 0.0f; share <= 1.0f; share += 0.125f) {
            Input::Feed::Touch(1, {from + (to - from) * share, 780.0f});
            Step();
        }
        Input::Feed::Lift(1);
        Settle();
    };
    // Dragging right at the first cell has nowhere to go, so the focus stays at 0.
    drag(100, 540);
    EXPECT_EQ(ShownList().FocusIndex(), 0);
    // Eight long drags are more than enough to reach the last cell, so this also checks that the
    // list stops there.
    for (int i = 0; i < 8; ++i) drag(540, 100);
    ASSERT_EQ(ShownList().FocusIndex(), 27);

    const ScrollUnit& first = *ShownList().unitArray.front();
    const ScrollUnit& last = *ShownList().unitArray.back();
    // The focused cell is moved to the stage and enlarged, while the first one has to be back in
    // its slot at normal size.
    EXPECT_EQ(last.Object().Parent(), last.stage.Get());
    EXPECT_FLOAT_EQ(last.mTransform().LocalScale().x, last.scaleOnTarget);
    EXPECT_EQ(first.mTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(first.Object().Position(), FindButton("Slot 0").Object().Position());
    EXPECT_EQ(ShownList().Object().FindChild("Name")->Get<Text>()->GetText(), LocalText::Ins().HeroName[27]);
}

TEST_F(Pausing, OnlyAnUnlockedHeroCanBeWorn) {
    LockOnly({1});
    StartInEmptyShaft();
    Pause();
    EXPECT_EQ(LabelOf("Use Button"), "In use");
    EXPECT_FALSE(FindButton("Use Button").Interactable());

    ScrollTo(1);
    EXPECT_EQ(LabelOf("Use Button"), "");
    // A locked cell is drawn with a special material; an unlocked one has none.
    EXPECT_NE(ShownList().unitArray[1]->mImage()->GetMaterial(), nullptr);
    TapAndSettle("Use Button");
    EXPECT_EQ(Archive::HeroSkin(), 0);

    ScrollTo(2);
    // Wearing another hero replaces the hero object, so this handle must turn false. Code that
    // keeps a Hero across the change has to expect that.
    const Handle<Hero> before = Hero::Ins;
    TapAndSettle("Use Button");
    EXPECT_EQ(Archive::HeroSkin(), 2);
    EXPECT_FALSE(before);
    EXPECT_FALSE(PausePanel().isOpen);
    EXPECT_TRUE(UIStack::Ins->IsEmpty());
}

TEST_F(Pausing, RedPointsLeadToANewStyleAndTheNextOneNamesItsLevel) {
    StartInEmptyShaft();
    Archive::SetHighestLevel(25);
    Settle();
    EXPECT_TRUE(PausePanel().redPoint->IsActive());
    Pause();
    // The red point moves inwards: from the pause button to the style tab when the panel opens,
    // and away once that tab has been seen.
    EXPECT_FALSE(PausePanel().redPoint->IsActive());
    EXPECT_TRUE(PausePanel().pauseTabRoot->sceneRedPoint->IsActive());
    TapAndSettle("Style Tab");
    EXPECT_FALSE(PausePanel().pauseTabRoot->sceneRedPoint->IsActive());
    EXPECT_FALSE(PausePanel().giftRoot->IsActive());

    // Level 25 is enough for style 1 but not for style 2, which needs level 50.
    ScrollTo(2);
    EXPECT_EQ(LabelOf("Use Button"), "Reach level 50");
    EXPECT_FALSE(FindButton("Use Button").Interactable());
    ScrollTo(1);
    TapAndSettle("Use Button");
    EXPECT_EQ(Archive::ArtStyle(), 1);

    Pause();
    // The panel reopens on the hero list whatever tab was used last, and the style list then
    // focuses the style in use.
    EXPECT_FALSE(ShownList().isScene);
    TapAndSettle("Style Tab");
    EXPECT_EQ(ShownList().FocusIndex(), 1);
}

TEST_F(Gift, BoxesGetDearerAndEachHoldsANewHeroUntilNoneIsLeft) {
    StartInEmptyShaft();
    Pause();
    constexpr std::array kPrices{50, 100, 160, 230, 310, 400, 500};
    for (std::size_t bought = 0; bought < 27; ++bought) {
        // The price rises with each box bought until the table ends: the first costs 50, the
        // seventh 500, and so does each one after it.
        const int price = kPrices[std::min(bought, kPrices.size() - 1)];
        Archive::SetCoin(price - 1);
        Step();
        EXPECT_EQ(LabelOf("Buy Button"), std::to_string(price));
        EXPECT_FALSE(FindButton("Buy Button").Interactable());
        // Called directly because the disabled button would stop a tap. One coin short, the
        // purchase itself must refuse as well.
        PausePanel().BuySkin();
        ASSERT_FALSE(GiftShows());

        Archive::SetCoin(price);
        Step();
        // A copy from before the purchase, since the new hero is unlocked and worn at once. It
        // shows that the hero now worn was still locked, so no box holds a duplicate.
        const std::vector<bool> before = Archive::SkinUnlock();
        TapButton("Buy Button");
        ASSERT_TRUE(GiftShows());
        EXPECT_EQ(Archive::Coin(), 0);
        EXPECT_FALSE(before[Archive::HeroSkin()]);
        // Hero 23 is drawn without separate eyes.
        EXPECT_EQ(GiftBoxScene::Ins->heroEyeSpriteRenderer->Object().ActiveSelf(), Archive::HeroSkin() != 23);
        Press(Key::Escape);
        // Closing the box brings the list to the new hero, whose cell has lost its locked look.
        EXPECT_EQ(ShownList().FocusIndex(), Archive::HeroSkin());
        EXPECT_EQ(ShownList().unitArray[Archive::HeroSkin()]->mImage()->GetMaterial(), nullptr);
    }
    EXPECT_FALSE(PausePanel().giftRoot->IsActive());
    const LogCapture log;
    // With every hero unlocked the price is affordable, but the purchase must log its error and
    // leave the balance alone.
    Archive::SetCoin(500);
    PausePanel().BuySkin();
    EXPECT_TRUE(log.Has("error : all skin has unlock."));
    EXPECT_EQ(Archive::Coin(), 500);
}

TEST_F(Gift, TheBoxWaitsForATouchWhileTheGameIsStoppedAndStartsOverNextTime) {
    // Two heroes are left to win and the coins pay for exactly two boxes, 50 and then 100.
    LockOnly({9, 20});
    StartInEmptyShaft();
    Archive::SetCoin(150);
    Pause();
    TapButton("Buy Button");
    const GiftBoxScene& gift = *GiftBoxScene::Ins;
    // Far longer than the box needs to land, so it is the missing touch that keeps it closed.
    StepSeconds(4.0f);
    EXPECT_EQ(gift.GetState(), State::Waiting);
    EXPECT_FALSE(gift.heroSkinMeshRenderer->IsLive());
    OpenGiftBox();
    EXPECT_EQ(gift.GetState(), State::Revealed);
    EXPECT_TRUE(gift.heroSkinMeshRenderer->IsLive() && gift.heroNameText->IsLive());
    EXPECT_EQ(gift.heroNameText->GetText(), LocalText::Ins().HeroName[Archive::HeroSkin()]);
    TapAndSettle("GiftBoxScene.ExitButtonClick");

    TapButton("Buy Button");
    // The second box must not show the hero and name left from the first.
    EXPECT_FALSE(gift.heroSkinMeshRenderer->IsLive() || gift.heroNameText->IsLive());
    // This finger goes down during the flight and stays down. It must not cut the flight short,
    // but it does open the box once it has landed, without a new touch.
    Input::Feed::Touch(1, {320, 560});
    Step(10);
    EXPECT_EQ(gift.GetState(), State::FlyingIn);
    Step(25);
    EXPECT_EQ(gift.GetState(), State::Opening) << "a touch held from before the landing";
    // The first back key leaves the gift box in the middle of its opening, and only the second
    // closes the pause panel.
    Back();
    EXPECT_TRUE(PausePanel().isOpen);
    Back();
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
}

class Chooser : public PanelsTest {
protected:
    Chooser() { Archive::SceneUnlock()[1] = true; }
    static void Enter() { World::LoadSceneNow(scenes::Lobby); }
    // Tests the instance before its root, so it can be asked when there is no chooser.
    static bool IsOpen() { return SkinSetUI::Ins && SkinSetUI::Ins->root->IsActive(); }
};

TEST_F(Chooser, StoresAStyleAndAWonHeroAndItsButtonsShowThem) {
    // With a single hero left, the box must hold number 23, the one whose eye image stays hidden.
    LockOnly({23});
    Archive::SetCoin(50);
    Enter();
    TapAndSettle("NetSceneShownButton.Click");
    ASSERT_TRUE(ShownList().isScene);
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
    ScrollTo(1);
    TapButton("Use Button");
    // The chooser stays open for a moment after a choice, then closes by itself within a quarter
    // of a second.
    EXPECT_TRUE(IsOpen());
    StepSeconds(0.25f);
    EXPECT_FALSE(IsOpen());
    const auto& style = Find<NetSceneShownButton>();
    EXPECT_EQ(style.childSpriteRenderer->GetSprite(), style.sceneImage[1]);

    TapAndSettle("NetPrepareHeroSkinButton.Click");
    TapAndSettle("Buy Button");
    Back();
    TapAndSettle("SkinSetUI.Close");
    const auto& hero = Find<NetPrepareHeroSkinButton>();
    EXPECT_EQ(hero.childImage->GetSprite(), HeroSkinSpriteResources::sourceSpriteArray[23][0]);
    EXPECT_FALSE(hero.eyeImage->IsLive());
    EXPECT_TRUE(UIStack::Ins->IsEmpty());
}

TEST_F(Chooser, ClosingItRightAfterAChoiceDoesNotLeaveTheLobby) {
    Enter();
    TapAndSettle("NetSceneShownButton.Click");
    ScrollTo(1);
    TapButton("Use Button");
    // Pressed within that short delay. The key must still go to the chooser, or it would leave the
    // lobby, and the choice must stay stored.
    Back();
    EXPECT_EQ(World::SceneName(), scenes::Lobby);
    EXPECT_EQ(Archive::ArtStyle(), 1);
}

}  // namespace
}  // namespace brimblet::test
