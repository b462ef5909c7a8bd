/*
 * Plays short scenes with coins and compares the saved balance, Archive::Coin(), with the coins
 * that were put into the world. The scene comes first, then a source such as the sofa, the pool or
 * a gift cube gives out coins, and stepping the clock lets the hero collect them. CoinsOut
 * supplies the coins that are in neither a sofa nor the balance, so that a sum can show whether
 * one was lost.
 */
#include <algorithm>
#include <limits>

#include "content/objects/CoinTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "hero/BigBridge.h"
#include "objects/checkpoint/CheckPoint.h"
#include "objects/checkpoint/GiftCube.h"
#include "objects/checkpoint/Sofa.h"
#include "objects/coins/Coin.h"
#include "objects/coins/CoinRagePool.h"
#include "progress/Archive.h"
#include "support/PlayTest.h"

namespace brimblet::test {
namespace {

class CoinTest : public PlayTest {
protected:
    // A pickup leaves LifeTime at exactly 0 while the Coin object stays in the world for reuse, so
    // the objects themselves can't simply be counted.
    static int CoinsOut() {
        const auto coins = World::FindAll<Coin>();
        return static_cast<int>(std::count_if(coins.begin(), coins.end(),
                                              [](const Coin* coin) { return coin->LifeTime() > 0.0f; }));
    }
};

TEST_F(CoinTest, JumpingOnTheSofaEmptiesItAndNoCoinIsLost) {
    StartGame();
    const Sofa& sofa = *Find<CheckPoint>().mySofa;
    // Taken before the first jump, since the final sum is held against it.
    const int all = sofa.CoinCount() + CoinsOut() + Archive::Coin();
    EXPECT_GE(all, 12);
    EXPECT_LE(all, 19);

    const int before = sofa.CoinCount();
    Jump();
    StepSeconds(1.0f);
    EXPECT_GE(before - sofa.CoinCount(), 4);
    EXPECT_LE(before - sofa.CoinCount(), 6);
    // At the smallest payout accepted above, 4 a jump, five jumps give 20, more than the 19 coins
    // there can be.
    for (int jump = 0; jump < 4; ++jump) {
        Jump();
        StepSeconds(0.85f);
    }
    EXPECT_EQ(sofa.CoinCount(), 0);
    EXPECT_EQ(CoinsOut() + Archive::Coin(), all);
    EXPECT_GT(Archive::Coin(), 0);
}

TEST_F(CoinTest, FallenCoinsAreCollectedByRunningOverThem) {
    StartInEmptyShaft();
    Archive::SetCoin(0);
    Place({-2.7f, 0.0f});
    // With false the coins drop instead of flying to the hero, hence the wait for them to settle
    // before the run starts.
    CoinRagePool::Ins->Burst({0.5f, 0.5f, 0.0f}, 17, false);
    StepSeconds(4.0f);
    // At a running speed of 4.5, 1.4 seconds cover 6.3 units, enough to cross the shaft from -2.7.
    HoldFor(Pad::Right, 1.4f);
    EXPECT_EQ(Archive::Coin(), 17);
}

TEST_F(CoinTest, TheLargestBalanceDoesNotWrapRound) {
    Boot();
    // One below the limit, so adding 5 would overflow by 4 unless the sum is capped.
    Archive::SetCoin(std::numeric_limits<int>::max() - 1);
    BigBridge::Event::OnHeroGetCoin(5);
    EXPECT_EQ(Archive::Coin(), std::numeric_limits<int>::max());
}

TEST_F(CoinTest, PulledCoinsReachALivingHeroButNotADeadOne) {
    StartInEmptyShaft();
    Archive::SetCoin(0);
    CoinRagePool::Ins->Burst({2.0f, 2.0f, 0.0f}, 17, true);
    StepSeconds(5.0f);
    EXPECT_EQ(Archive::Coin(), 17);

    BigBridge::Event::OnHeroDeath("test");
    CoinRagePool::Ins->Burst({2.0f, 2.0f, 0.0f}, 5, true);
    StepSeconds(5.0f);
    EXPECT_EQ(Archive::Coin(), 17);
    // All five still have life left, so the unchanged balance isn't due to coins that expired.
    EXPECT_EQ(CoinsOut(), 5);
}

TEST_F(CoinTest, ACoinBlinksBeforeItExpiresAndSurvivesBeingReusedJustAfterItsPickup) {
    StartInEmptyShaft();
    Coin& coin = Find<Coin>();
    Place({-2.7f, 0.0f});
    // Launched right at the hero, the coin is picked up within two frames, which sets up the reuse
    // below.
    coin.Leaping({HeroAt().x, HeroAt().y, 1.0f});
    Step(2);
    ASSERT_EQ(coin.LifeTime(), 0.0f);

    coin.Leaping({2.0f, 0.5f, 1.0f, 0.1f});
    EXPECT_FALSE(coin.isHeroSuck());
    const auto unseen = [&coin] { return !coin.mCoinMeshRenderer->IsLive(); };
    // The coin has to stay visible for 7.9 seconds, then vanish within 1.3 and show again within
    // 0.15; the return is what tells a blink from the end.
    EXPECT_FALSE(StepUntil(unseen, 7.9f));
    EXPECT_TRUE(StepUntil(unseen, 1.3f));
    EXPECT_TRUE(StepUntil([&] { return !unseen(); }, 0.15f));
    EXPECT_TRUE(StepUntil([&coin] { return !coin.Object().IsActive(); }, 2.0f));
}

TEST_F(CoinTest, AGiftCubeGivesOneCoinAHopUntilItIsEmpty) {
    StartInEmptyShaft();
    Archive::SetCoin(0);
    GiftCube& cube = *Spawn(content::GiftCubeTemplate(), {{0.0f, 3.0f, 0.0f}}).Get<GiftCube>();
    Step();
    cube.TriggerByHero();
    // A second bump in the same frame falls into the hop that the first one began and must not pay
    // again.
    cube.TriggerByHero();
    Step(3);
    EXPECT_EQ(Archive::Coin(), 1);
    EXPECT_GT(cube.meshObject->Position().y, 3.2f);
    for (int bump = 0; bump < 20; ++bump) {
        StepSeconds(0.2f);
        cube.TriggerByHero();
    }
    // Counts the coin from the first hop too. The cap of 14 lies below the 20 later bumps, so some
    // of those must go unpaid.
    EXPECT_GE(Archive::Coin(), 5);
    EXPECT_LE(Archive::Coin(), 14);
}

}  // namespace
}  // namespace brimblet::test
