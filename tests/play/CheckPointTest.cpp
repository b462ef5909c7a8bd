/*
 * Plays through the checkpoint room: how it opens on arrival or by purchase, where a retry puts
 * the hero, and what its boxes sell for coins or for a video. Some tests run the real game, while
 * others hang a single room over the floor of an empty shaft with ShutRoom and hit its boxes from
 * below with Bump. Coins, the reached level and the purchase counts live in the archive, and the
 * shield is a global flag, so tests set these by hand between purchases.
 */
#include "content/objects/CheckPointRoom.h"
#include "content/scenes/PlayScene.h"
#include "content/tower/TowerPieces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "hero/BigBridge.h"
#include "hero/level/LevelRoot.h"
#include "lan/NetGameProcess.h"
#include "objects/checkpoint/CheckPoint.h"
#include "objects/checkpoint/CheckPointTrigger.h"
#include "objects/checkpoint/DoubleLifeButton.h"
#include "objects/checkpoint/LittleLock.h"
#include "objects/checkpoint/Sofa.h"
#include "progress/Archive.h"
#include "services/SdkManager.h"
#include "services/agents/VantrelAgent.h"
#include "services/config/SdkConfigManager_RunTime.h"
#include "support/PlayTest.h"
#include "utility/ObjectShrink.h"

namespace brimblet::test {
namespace {

using BigBridge::Event::isDoubleLife;

class CheckPointTest : public PlayTest {
protected:
    static constexpr float kRoomY = 3.5f;
    static constexpr float kUnderBoxes = 2.9f;

    static CheckPoint& RoomOf(int level) {
        return *LevelRoot::rootTransform.at(level)->Object().GetInChildren<CheckPoint>();
    }
    /// Puts a new, shut room of that level in the place of the last, on the ground of an empty shaft.
    CheckPoint& ShutRoom(int level) {
        // The old room goes first, so that a box found by name belongs to the new room, and the
        // hero is moved to the middle before that room appears.
        if (room) room->Object().Destroy();
        Place({0.0f, 1.5f});
        room = Spawn(content::CheckPointTemplate(), {{0.0f, kRoomY, 0.0f}}).Get<CheckPoint>();
        room->SetLevel(level);
        StepSeconds(1.0f);
        return *room;
    }
    template <class Box>
    Box& BoxNamed(std::string_view name) {
        return *room->Object().FindChild(name)->Get<Box>();
    }

    /// The hero jumps into the box from just beneath it. True if its tag popped in refusal.
    static bool Bump(PriceBox& box) {
        // A box has one of two tags that pop when it refuses, depending on whether it takes coins
        // or videos.
        const Handle<ObjectShrink> pop = box.CoinUnuseShrink ? box.CoinUnuseShrink : box.ADUnuseShrink;
        // The step's top is at 2.4, half a unit below the boxes. The hero is put just above it at
        // 2.7 and gets 0.2 seconds to land, since the jump needs ground.
        const Handle<SceneObject> step = AddBlock({box.Object().Position().x - 0.3f, kUnderBoxes - 1.0f},
                                                  {box.Object().Position().x + 0.3f, kUnderBoxes - 0.5f});
        Place({box.Object().Position().x, kUnderBoxes - 0.2f});
        StepSeconds(0.2f);
        Jump();
        // False means only that no tag popped in time. It covers a purchase as well as a hit that
        // did nothing, so callers check the coins or the flag too.
        const bool refused = StepUntil([&] { return pop->mTransform().LocalScale().x > 1.1f; }, 0.2f);
        step->Destroy();
        Place({0.0f, 1.5f});
        return refused;
    }

    /// As on a channel that has advertisements.
    void OfferVideos() {
        SdkConfigManager_RunTime::SaveConfig({}, dataFolder / "wug.bytes");
        SdkConfigManager_RunTime::LoadConfig(dataFolder / "wug.bytes");
        // A frame passes before the new object is made, so that the old one is gone when another
        // takes its name.
        Find(SdkManager::ObjectName).Destroy();
        Step();
        SdkManager::Instance().agent = World::Create(std::string(SdkManager::ObjectName)).Add<VantrelAgent>();
        Step();
    }

    Handle<CheckPoint> room;
};

TEST_F(CheckPointTest, EnteringALevelOpensItsRoomAndARetryComesBackToIt) {
    StartGame();
    const CheckPoint& next = RoomOf(1);
    // The handle turns false once the object is destroyed, which tells a removed box from one that
    // is only inactive.
    const Handle<SceneObject> coinBox = next.Object().FindChild("Coin Box");
    EXPECT_FALSE(next.mySofa->IsLive());

    Place({2.0f, 22.3f});
    StepSeconds(2.0f);
    EXPECT_EQ(Archive::CheckPointLevel(), 1);
    EXPECT_NEAR(next.littleLock->lockTop->LocalPosition().y, LittleLock::kOpen, 0.001f);
    EXPECT_FALSE(coinBox);
    EXPECT_TRUE(next.Object().FindChild("Coin Shield")->IsActive());
    EXPECT_TRUE(next.Object().FindChild("Video Shield")->IsActive());

    // With 500 coins the hero could afford a shield, so the flag staying false shows that the
    // retry did not buy one on the way.
    Archive::SetCoin(500);
    const int inSofa = next.mySofa->CoinCount();
    BigBridge::Event::OnHeroDeath("test");
    Retry();
    StepSeconds(1.0f);
    EXPECT_NEAR(HeroAt().x, 0.0f, 0.01f);
    EXPECT_NEAR(HeroAt().y, 22.0f + content::kFloorTop + 0.45f + kHeroClearance, 0.03f) << "on the sofa";
    // The retry drops the hero onto the sofa, and that landing already bursts some coins.
    EXPECT_LT(next.mySofa->CoinCount(), inSofa);
    EXPECT_FALSE(isDoubleLife);

    // The boxes are gone by now, and with them the colliders that an opening switches off.
    CheckPoint::SetCheckPointToLevel(1);
    StepSeconds(1.0f);
    EXPECT_EQ(next.mySofa->mTransform().Scale(), Vec3(1.0f));
}

TEST_F(CheckPointTest, ASofaThatGrowsUnderTheHeroNeitherCrushesNorTrapsIt) {
    StartInEmptyShaft();
    // The places run from the sofa's middle to its edge. The hero must end up either lifted onto
    // it, above 0.4, or pushed past its side, beyond 1.2.
    for (const float x : {0.0f, 0.3f, 0.6f, 0.9f, 1.1f}) {
        SCOPED_TRACE(x);
        ShutRoom(1);
        Place({x, content::kFloorTop + kHeroClearance});
        Step(5);
        room->SetCheckPointToThis();
        StepSeconds(1.0f);
        ASSERT_FALSE(TheHero().IsDeath());
        EXPECT_TRUE(HeroAt().y > 0.4f || HeroAt().x > 1.2f) << HeroAt().x << ", " << HeroAt().y;
    }
}

TEST_F(CheckPointTest, EitherWallLeadsOutOfTheRoomWithoutAPurchase) {
    StartGame();
    for (const Pad side : {Pad::Left, Pad::Right}) {
        BigBridge::Event::OnRetry();
        Down(side);
        EXPECT_TRUE(StepUntil([] { return HeroAt().y > 2.0f && std::abs(HeroAt().x) > 2.7f; }, 3.0f));
        // Jumping on the way, as an impatient player does.
        for (int jump = 0; jump < 10 && HeroAt().y < 5.0f; ++jump) {
            Jump();
            StepSeconds(0.3f);
        }
        Up(side);
        EXPECT_GT(HeroAt().y, 5.0f);
        // The boxes hang in the room above, so a path that brushed against a shield on the way up
        // would set this flag.
        EXPECT_FALSE(isDoubleLife);
    }
}

TEST_F(CheckPointTest, ADoubleJumpFromTheSofaReachesTheShield) {
    StartGame();
    // The run carries the hero to the left before the first jump, and the second jump comes 0.33
    // seconds later, still in the air. The first shield costs nothing, so reaching the box is
    // enough.
    HoldFor(Pad::Left, 0.2f);
    Jump();
    StepSeconds(0.33f);
    Down(Pad::Left);
    Jump();
    StepSeconds(0.1f);
    Up(Pad::Left);
    EXPECT_TRUE(StepUntil([] { return isDoubleLife; }, 0.5f));
}

TEST_F(CheckPointTest, ShieldsGetDearerAndAreRefusedToThePoorAndTheShielded) {
    StartInEmptyShaft();
    ShutRoom(1).SetCheckPointToThis();
    // Bump puts the hero back at the middle of the room, where the sofa would take each landing as
    // a click.
    room->mySofa->Object().SetActive(false);
    StepSeconds(1.0f);
    auto& box = BoxNamed<DoubleLifeButton>("Coin Shield");

    // The price rises by 20 with each shield and stops at 100, which the repeated last value
    // shows. The flag is cleared each time, while the purchase count carries on.
    for (const int price : {0, 20, 40, 60, 80, 100, 100}) {
        SCOPED_TRACE(price);
        isDoubleLife = false;
        if (price > 0) {
            Archive::SetCoin(price - 1);
            EXPECT_TRUE(Bump(box));
            EXPECT_FALSE(isDoubleLife);
            EXPECT_TRUE(box.ADPriceFlagUnused->ActiveSelf());
        }
        // The 150 coins left over exceed the highest price, so the second bump could be paid for.
        // Only the shield that the hero already has prevents another charge.
        Archive::SetCoin(price + 150);
        Step();
        EXPECT_EQ(box.priceTextMesh->Text(), std::to_string(price));
        EXPECT_EQ(box.buttonMeshRender->material, box.buttonColor[1]);
        EXPECT_FALSE(Bump(box));
        EXPECT_TRUE(isDoubleLife);
        EXPECT_FALSE(Bump(box));
        EXPECT_EQ(Archive::Coin(), 150) << "charged once";
        EXPECT_EQ(box.buttonMeshRender->material, box.buttonColor[0]);
    }
}

TEST_F(CheckPointTest, CheckpointsCostByTheDaysCount) {
    StartInEmptyShaft();
    int level = 0;
    // The prices fit 10 coins for each checkpoint past the second, up to 100: 3 bought gives 10,
    // and 12 bought gives 100. The level rises each round because a level already reached cannot
    // be bought again.
    for (const auto& [bought, price] : {std::pair{2, 0}, {3, 10}, {12, 100}, {40, 100}}) {
        SCOPED_TRACE(bought);
        Archive::CheckPointTriggerCount();
        Archive::SetCheckPointTriggerCount(bought);
        ShutRoom(++level);
        auto& box = BoxNamed<CheckPointTrigger>("Coin Box");
        EXPECT_EQ(box.coinCheckpointText->Text(), std::to_string(price));
        if (price > 0) {
            Archive::SetCoin(price - 1);
            EXPECT_TRUE(Bump(box));
            // A refusal leaves the level of the previous round in place.
            EXPECT_EQ(Archive::CheckPointLevel(), level - 1);
        }
        Archive::SetCoin(price);
        EXPECT_FALSE(Bump(box));
        EXPECT_EQ(Archive::Coin(), 0);
        EXPECT_EQ(BigBridge::Value::CheckPointLevel(), level);
        EXPECT_EQ(Archive::CheckPointTriggerCount(), bought + 1);
    }

    ShutRoom(level);
    Archive::SetCoin(100);
    EXPECT_FALSE(Bump(BoxNamed<CheckPointTrigger>("Coin Box")));
    EXPECT_EQ(Archive::Coin(), 100) << "a checkpoint already reached is not for sale";
}

TEST_F(CheckPointTest, OnlyAVideoWatchedToItsEndOpensACheckpoint) {
    StartInEmptyShaft();
    ShutRoom(1);
    auto& video = BoxNamed<CheckPointTrigger>("Video Box");
    EXPECT_TRUE(Bump(video)) << "this channel has no videos";
    EXPECT_TRUE(video.ADPriceFlagUnused->ActiveSelf());

    OfferVideos();
    // The video is closed before its end. The game stands still from the bump until that reply
    // arrives, and then runs on without a reward.
    host.ReplyOnce("showAd", "onAdClose", "VIDEO", 30);
    EXPECT_FALSE(Bump(video));
    EXPECT_EQ(Clock::TimeScale(), 0.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
    EXPECT_FALSE(Bump(BoxNamed<CheckPointTrigger>("Coin Box")));
    EXPECT_EQ(Archive::CheckPointLevel(), 0) << "the coin box rests for three seconds after a video";

    host.ReplyOnce("showAd", "onAdComplete", "VIDEO", 30);
    Bump(video);
    StepSeconds(0.6f);
    EXPECT_EQ(Archive::CheckPointLevel(), 1);
    // A checkpoint opened by a video does not count as bought, so it does not raise the price of
    // the next one.
    EXPECT_EQ(Archive::CheckPointTriggerCount(), 0);
    EXPECT_EQ(CheckPointTrigger::TriggerLock, PriceBox::kUnlocked);
}

TEST_F(CheckPointTest, AVideoGivesAShieldAndMakesTheNextOneFree) {
    StartInEmptyShaft();
    OfferVideos();
    // After four purchases the next shield would cost 80, so the price of 0 further down can only
    // come from the video.
    Archive::SetDoubleLifeBuyCount(4);
    ShutRoom(1).SetCheckPointToThis();
    StepSeconds(1.0f);
    auto& video = BoxNamed<DoubleLifeButton>("Video Shield");
    EXPECT_FALSE(video.ADPriceFlagUnused->ActiveSelf());

    host.ReplyOnce("showAd", "onAdComplete", "VIDEO", 30);
    Bump(video);
    // The shield is given when the video has been watched, not when the box is hit.
    EXPECT_FALSE(isDoubleLife);
    StepSeconds(0.6f);
    EXPECT_TRUE(isDoubleLife);
    EXPECT_EQ(BoxNamed<DoubleLifeButton>("Coin Shield").priceTextMesh->Text(), "0");

    Bump(video);
    EXPECT_EQ(host.CountCalls("showAd"), 1) << "a shielded hero is shown no video";
}

TEST_F(CheckPointTest, ARaceKeepsOneShieldBoxAboveItsPortalsAndLeavesTheRecordAlone) {
    Boot();
    World::RegisterScene(std::string(scenes::Race), [this] {
        content::AddRoundState();
        World::Create("Race").Add<NetGameProcess>();
        room = Spawn(content::CheckPointTemplate(), {{0.0f, kRoomY, 0.0f}}).Get<CheckPoint>();
        room->SetLevel(3);
    });
    World::LoadSceneNow(scenes::Race);
    // The room opens as usual, but in a race neither the stored level nor the current one may
    // change.
    CheckPoint::SetCheckPointToLevel(3);
    StepSeconds(1.0f);
    EXPECT_EQ(Archive::CheckPointLevel(), 0);
    EXPECT_EQ(BigBridge::Value::CheckPointLevel(), 0);
    EXPECT_FALSE(BoxNamed<DoubleLifeButton>("Video Shield").IsLive());

    const auto& box = BoxNamed<DoubleLifeButton>("Coin Shield");
    // The price is 100 from the start, whereas the first shield of an ordinary game is free.
    EXPECT_EQ(box.priceTextMesh->Text(), "100");
    EXPECT_EQ(box.Object().Position().x, 0.0f);
    constexpr float kHighestPortal = 3.0f;
    // Half the collider's height is taken off to get the underside of the box, which must leave
    // room for a hero standing at the highest portal.
    EXPECT_GT(box.Object().Position().y - box.mBoxCollider2D()->Size().y / 2,
              kHighestPortal + kHeroClearance);
}

}  // namespace
}  // namespace brimblet::test
