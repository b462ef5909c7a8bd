/*
 * Plays LAN sessions between the game's own manager and scripted peers, with the game sometimes as
 * host and sometimes as client. It covers the limit of seats, refusal, leaving, a pending join and
 * the choice of the hero that monsters follow. Messages take time to arrive, so the tests wait
 * with Await or Settle before they look at the result.
 */
#include "engine/widgets/Text.h"
#include "lan/KickOutMessage.h"
#include "lan/MyDiscovery.h"
#include "lan/RaceCalls.h"
#include "lan/RaceTest.h"
#include "progress/LocalText.h"
#include "ui/Toast.h"

namespace brimblet::test {
namespace {

const Bytes kKickOut = EncodeFrame(KickOutMessage::kKind, KickOutMessage{});

TEST_F(RaceTest, OnlyTheFifthIsRefusedAndALeaverFreesItsSeat) {
    Host();
    WirePeer& second = net.Join();
    net.Join();
    WirePeer& fourth = net.Connect();
    WirePeer& fifth = net.Connect();
    fourth.ReportReady();
    // The fourth must have its player before the fifth reports ready, or it would be open which of
    // them gets the last seat.
    net.Await([&] { return fourth.player != NetId::None; });
    fifth.ReportReady();
    net.Await([&] { return fifth.dropped; });
    EXPECT_TRUE(fifth.Heard(kKickOut));
    EXPECT_FALSE(fourth.Heard(kKickOut));
    // The host counts as one of the four, next to three joined peers.
    EXPECT_EQ(Manager().currentClientCount(), 4);

    second.transport.reset();
    net.Await([] { return Manager().netSyncList.size() == 3; });
    EXPECT_FALSE(net.Join().Heard(kKickOut));
}

TEST_F(RaceTest, ARefusedPlayerIsToldSoBackInTheLobby) {
    WirePeer& host = net.HostFor(Manager());
    EXPECT_FALSE(Manager().discovery().isDiscovering());
    host.Send(kKickOut);
    // Lets the refusal arrive before the connection is cut; otherwise the client might see nothing
    // but a lost host.
    net.Settle();
    host.transport.reset();
    net.Await([] { return World::SceneName() == scenes::Lobby; });
    Step(2);
    EXPECT_EQ(Toast::Ins->toastText->GetText(), LocalText::Ins().FullKickout);
    EXPECT_TRUE(Manager().discovery().isDiscovering());
}

TEST_F(RaceTest, AHostThatLeavesDropsItsClientsAndListensAgain) {
    Host();
    EXPECT_TRUE(Manager().discovery().isBroadcasting());
    WirePeer& client = net.Join();
    Clock::SetTimeScale(0.0f);
    Manager().ClickExitOnGaming();
    net.Await([&] { return client.dropped; });

    EXPECT_EQ(World::SceneName(), scenes::Lobby);
    // The pause set above must not outlive the session, or the lobby would stand still.
    EXPECT_EQ(Clock::TimeScale(), 1.0f);
    EXPECT_TRUE(Manager().discovery().isDiscovering());
    EXPECT_EQ(World::FindAll<GameNetManager>().size(), 1U);
    EXPECT_FALSE(NetSync::Ins || NetGameProcess::singleton);
    // Hosting again shows that the first session has given back its port and its state.
    Host();
    EXPECT_EQ(Manager().currentClientCount(), 1);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RaceTest, APendingJoinRefusesAnotherAndEndsWithTheLobby) {
    ASSERT_TRUE(Manager().ClientToHost("127.0.0.1"));
    EXPECT_FALSE(Manager().ClientToHost("127.0.0.1"));
    EXPECT_FALSE(Manager().CreateLANHost());
    World::LoadScene(scenes::Logo);
    Step(2);
    EXPECT_FALSE(Manager().InSession());
    EXPECT_EQ(World::SceneName(), scenes::Logo);
}

TEST_F(RaceTest, MonstersAreLedToTheNearestLivingHero) {
    Host();
    WirePeer& rival = net.Join();
    Transform& high = Manager().Find(rival.player)->GetTransform().SetPosition({0, 9, 0});
    EXPECT_EQ(Manager().GetNearestHeroTransform({0, 8, 0}), &high);
    rival.Call(calls::CmdClientDeath, rival.player);
    net.Settle();
    EXPECT_EQ(Manager().GetNearestHeroTransform({0, 8, 0}), &Hero::Ins->Object().GetTransform());
    // Unlike the transform, the position still takes the dead rival into account: it lies 1 away
    // at height 9.
    EXPECT_EQ(Manager().GetNearestHeroPosition({0, 8, 0}), high.Position());
}

}  // namespace
}  // namespace brimblet::test
