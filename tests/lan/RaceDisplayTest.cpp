/*
 * Checks what a player sees during a race: the scoreboard, the camera after a death, and the panel
 * that ends the game or offers a revival. Scripted rivals join a hosted race and change its state
 * by commands, and the tests read the result from the widgets. The panel opens only when all
 * heroes are dead, so most tests order their deaths and revivals around that.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "lan/RaceCalls.h"
#include "lan/RaceTest.h"
#include "lan/display/NetCameraFollow.h"
#include "lan/display/NetNickNameList.h"
#include "lan/display/ScorePanel.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "services/SDKLinker.h"
#include "support/ScreenCheck.h"

namespace brimblet::test {
namespace {

using testing::ElementsAre;

class RaceDisplay : public RaceTest {
protected:
    // The star marks the end of the name, so the name itself may contain one.
    WirePeer& Join(const std::string& nickName, int score = 0) {
        WirePeer& peer = net.Join();
        peer.Call(calls::CmdSetNickName, peer.player, nickName + "*");
        peer.Call(calls::CmdGetScore, peer.player, score);
        net.Settle();
        return peer;
    }

    void Tell(const WirePeer& peer, const Command<>& command) {
        peer.Call(command, peer.player);
        net.Settle();
    }

    /// Dies in that level, and lets the panel open if it will.
    void DieIn(int level) {
        // Climbs one level at a time, half a unit above each start, and lets the game notice
        // before going on. A hero already in that level is not moved.
        while (NetGameProcess::singleton->heroCurrentLevel < level) {
            const int next = NetGameProcess::singleton->heroCurrentLevel + 1;
            Hero::Ins->mTransform().SetPosition({-2.5f, race::BlockBottom(next) + 0.5f, 0.0f});
            Step(2);
        }
        BigBridge::Event::OnHeroDeath("test");
        StepSeconds(0.8f);
    }

    static bool IsGameOver() { return Find<ScorePanel>().isShown(); }
    static SceneObject& Part(const std::string& path) { return Find("ScorePanel/Root/" + path); }

    // Reads the bars in the order of the children, so comparisons check the ranking too.
    static std::vector<std::string> Bars() {
        std::vector<std::string> bars;
        for (const SceneObject* bar : Find<NetNickNameList>().Object().Children()) {
            bars.push_back(bar->FindChild("nickName")->Get<Text>()->GetText() + " " +
                           bar->FindChild("score")->Get<Text>()->GetText());
        }
        return bars;
    }
};

TEST_F(RaceDisplay, TheScoreboardWaitsForNamesAndKeepsTiesInTheOrderOfJoining) {
    Archive::SetNetNickName("Ant");
    Host();
    WirePeer& bo = Join("B*ee", 200);
    Join("Cat", 1000);
    WirePeer& late = net.Join();
    late.Call(calls::CmdGetScore, late.player, 200);
    net.Settle();
    StepSeconds(0.6f);
    // The late peer has 200 points but has sent no name yet, so it is missing.
    EXPECT_THAT(Bars(), ElementsAre("Cat 1000", "B*ee 200", "Ant 0"));

    // An empty name is still a name. The bar now appears, below the equal score of the peer who
    // joined earlier.
    late.Call(calls::CmdSetNickName, late.player, "*");
    net.Settle();
    EXPECT_THAT(Bars(), ElementsAre("Cat 1000", "B*ee 200", " 200", "Ant 0"));
    bo.transport.reset();
    net.Await([] { return Bars().size() == 3; });
}

TEST_F(RaceDisplay, TwoSecondsAfterADeathTheCameraGoesToTheLowestLivingHero) {
    Host();
    WirePeer& high = Join("Bee");
    WirePeer& low = Join("Cat");
    Manager().Find(high.player)->GetTransform().SetPosition({0.0f, 46.0f, 0.0f});
    Manager().Find(low.player)->GetTransform().SetPosition({0.0f, 24.0f, 0.0f});
    const auto cameraY = [] { return Find<NetCameraFollow>().Object().Position().y; };

    BigBridge::Event::OnHeroDeath("test");
    // Just short of the two seconds, so the camera must not have moved up yet.
    StepSeconds(1.9f);
    EXPECT_LT(cameraY(), 1.0f);
    StepSeconds(1.0f);
    // The camera rests one unit below the hero it follows: 24 - 1 = 23, and later 46 - 1 = 45.
    EXPECT_NEAR(cameraY(), 23.0f, 0.01f);
    Tell(low, calls::CmdClientDeath);
    StepSeconds(1.0f);
    EXPECT_NEAR(cameraY(), 45.0f, 0.01f);
}

TEST_F(RaceDisplay, ThePanelWaitsForTheLocalPlayer) {
    // Not JoinScriptedHost, because that would spawn the own player too. Here the only hero
    // present is a dead rival.
    WirePeer& host = net.HostFor(Manager());
    const SpawnHeader rival{kRival, SpawnHeader::Source::OtherPlayer, 0, {2, 1, 0}};
    host.Send(EncodeFrame(FrameKind::Spawn, rival, 0.0f, 0, 0, std::string()));
    host.Call(calls::RpcSetHeroDeathWithoutEffect, kRival);
    net.Settle();
    ASSERT_TRUE(At<NetSync>(kRival).isDeath());
    EXPECT_FALSE(IsGameOver());
}

TEST_F(RaceDisplay, ThePanelGoesWhenAHeroLivesAgainAndOnlyABetterLevelIsANewBest) {
    Host();
    WirePeer& rival = Join("Bee");
    DieIn(3);
    EXPECT_FALSE(IsGameOver());
    Tell(rival, calls::CmdClientDeath);
    ASSERT_TRUE(IsGameOver());
    EXPECT_TRUE(Part("Score board/bestScore/newBestFlag").IsActive());
    EXPECT_EQ(Archive::NetBestLevel(), 3);
    // With a rival in the race no revival is offered.
    EXPECT_FALSE(Part("rebornPanel").IsActive());

    Tell(rival, calls::CmdClientResetStateToAlive);
    EXPECT_FALSE(IsGameOver());
    Tell(rival, calls::CmdClientDeath);
    ASSERT_TRUE(IsGameOver());
    // Level 3 is already the stored best, and reaching it again does not count as better.
    EXPECT_FALSE(Part("Score board/bestScore/newBestFlag").IsActive());
}

TEST_F(RaceDisplay, ALonePlayerRevivesOnceForFiveHundredCoins) {
    Host();
    Archive::SetCoin(ScorePanel::REBORN_PRICE);
    DieIn(2);
    // Read after the death, so that coins gained on the way do not upset the comparison.
    const int coins = Archive::Coin();
    TapButton("ScorePanel._CoinReborn");
    EXPECT_EQ(Archive::Coin(), coins - 500);
    EXPECT_FALSE(Hero::Ins->IsDeath() || IsGameOver());
    // The hero returns to its own level, 2 above the start at 22.
    EXPECT_NEAR(BigBridge::Value::HeroPosition().y, 24.0f, 0.1f);

    // The one revival is used up, so the game ends without an offer.
    DieIn(2);
    EXPECT_TRUE(IsGameOver());
    EXPECT_FALSE(Part("rebornPanel").IsActive());
}

TEST_F(RaceDisplay, WithoutCoinsOnlyAVideoWatchedToTheEndRevives) {
    using Ads = SDKLinker::ADLinker;
    Ads::checkIsReardedVideoReady = [] { return true; };
    // No video is played. The test reports its outcome itself through the callback below.
    Ads::onPlayRewardedVideo = {};
    Host();
    DieIn(1);
    EXPECT_FALSE(FindButton("ScorePanel._CoinReborn").Interactable());
    // The aborted video must come first: it leaves the hero dead and the button usable, while a
    // watched one closes the panel.
    for (const bool watched : {false, true}) {
        TapButton("ScorePanel._AdReborn");
        EXPECT_EQ(Clock::TimeScale(), 0.0f);
        Ads::OnRewardedVideoCallBack(watched);
        Step();
        EXPECT_EQ(Clock::TimeScale(), 1.0f);
        EXPECT_EQ(Hero::Ins->IsDeath(), !watched);
    }
}

TEST_F(RaceDisplay, FitsEveryScreenInEveryLanguage) {
    Archive::SetNetNickName("Wolfram Mümmel");
    Archive::SetNetBestLevel(100);
    // The panel takes some of its texts as it opens, so have it open anew in each language.
    LocalText::Ins().onSetLanguage.Connect([] { Find("ScorePanel/Root").SetActive(false); });
    ExpectScreenIsSoundEverywhere([this] {
        // Leaves the race of the previous round, so that each round can host a new one.
        Manager().ClickExitOnGaming();
        Step();
        Host();
        // A six-digit score, like the long name above, strains the layout.
        NetSync::Ins->score.Set(999'800);
        DieIn(1);
    });
}

}  // namespace
}  // namespace brimblet::test
