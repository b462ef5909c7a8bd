/*
 * Checks what players of a race learn about each other: score, names, portals, deaths, revivals
 * and the clock. A client sends a command to the host, which checks it and passes the outcome on
 * as a remote call. These calls also come back to the player who caused them, so several tests
 * make sure that such an echo does not repeat or undo what already happened locally. Each test
 * plays one side, with scripted peers as the other.
 */
#include <limits>

#include "engine/physics/Body.h"
#include "hero/BigBridge.h"
#include "hero/DoubleLife.h"
#include "hero/GameProcess.h"
#include "lan/NetHeroRPC.h"
#include "lan/RaceCalls.h"
#include "lan/RaceTest.h"
#include "progress/Archive.h"

namespace brimblet::test {
namespace {

using PortalMessage = NetHeroRPC::OnGetLastPortalPositionMessage;

// The host's answer to a player who asks for the highest portal reached so far.
Bytes PortalFrame(Vec3 portal) {
    return EncodeFrame(PortalMessage::kKind, PortalMessage{portal});
}

TEST_F(RaceTest, TheFirstIntoALevelScoresAndDragsTheOthersWhoDoNot) {
    Host();
    WirePeer& rival = net.Join();
    NetGameProcess& state = *NetGameProcess::singleton;
    // Levels 2 and 3 are claimed below, so the build level is set beyond them.
    state.buildLevel = 4;
    Hero::Ins->Object().GetTransform().SetPosition({0, 21, 0});
    state.HeroGetLevel(2);
    net.Settle();
    EXPECT_EQ(NetSync::Ins->score.Get(), 1000);
    // The portal of level 2 is 3 above the level's start, 22 + 3 = 25, and that of level 3 is at
    // 44 + 3 = 47.
    EXPECT_TRUE(rival.Heard(calls::RpcSomeOneGetTop, NetSync::Ins->Id(), 2, {0, 25, 0}));

    BigBridge::Event::OnHeroDeath("test");
    // The rival is first into level 3, which pulls the host's dead hero up to that portal and
    // revives it.
    rival.Call(calls::CmdIGetTop, rival.player, 3, {0, 47, 0});
    net.Await([] { return Hero::Ins->Object().Position().y > 46; });
    EXPECT_FALSE(Hero::Ins->IsDeath());
    // Arriving second must earn no points and announce nothing.
    state.HeroGetLevel(3);
    net.Settle();
    EXPECT_EQ(NetSync::Ins->score.Get(), 1000);
    EXPECT_FALSE(rival.Heard(calls::RpcSomeOneGetTop, NetSync::Ins->Id(), 3, {0, 47, 0}));
}

TEST_F(RaceTest, IllegalCommandsChangeNothingAndTheScoreCannotOverflow) {
    Host();
    WirePeer& rogue = net.Join();
    const NetId id = rogue.player;
    auto& sync = At<NetSync>(id);
    // One below the maximum, so the legal 200 points that follow must stop at the maximum instead
    // of wrapping around.
    sync.score.Set(std::numeric_limits<int>::max() - 1);
    rogue.Call(calls::CmdGetScore, id, 200);
    rogue.Call(calls::CmdGetScore, id, -5);
    rogue.Call(calls::CmdChangeSkin, id, 28);
    // The closing star is not part of the name, which is 17 characters long and so one over the
    // limit.
    rogue.Call(calls::CmdSetNickName, id, std::string(17, 'a') + '*');
    rogue.Call(calls::CmdIGetTop, id, 1, {0, 900, 0});
    // The position fits the level, so this must be refused for the level alone.
    rogue.Call(calls::CmdIGetTop, id, 50, race::PortalOf(50));
    rogue.Call(calls::CmdMonsterDeath, id, NetSync::Ins->Id());
    rogue.Call(calls::CmdGetLastPortalPosition, id, NetSync::Ins->Id());
    rogue.Call(calls::CmdDel, NetSync::Ins->Id());
    net.Settle();

    // Nine commands were sent. The first is legal, and each of the others logs one error.
    EXPECT_THAT(log.errors, testing::SizeIs(8));
    EXPECT_EQ(sync.score.Get(), std::numeric_limits<int>::max());
    EXPECT_EQ(sync.heroSkinOnAuthor.Get(), 0);
    EXPECT_EQ(sync.nickNameOnAuthor.Get(), "");
    EXPECT_TRUE(rogue.Bodies(PortalMessage::kKind).empty());
    EXPECT_EQ(NetGameProcess::singleton->lastDragLevel, 0);
}

TEST_F(RaceTest, AJoinerGetsTheClockTheDeadAndTheHighestPortalEvenOfALeaver) {
    Host();
    GameProcess::Ins->Time = 100.0f;
    NetGameProcess::singleton->buildLevel = 4;
    WirePeer& leader = net.Join();
    WirePeer& dead = net.Join();
    leader.Call(calls::CmdIGetTop, leader.player, 3, {0, 47, 0});
    dead.Call(calls::CmdClientDeath, dead.player);
    net.Settle();
    // The leader leaves only after the host has handled its commands, and its portal must outlive
    // it.
    leader.transport.reset();

    WirePeer& joiner = net.Join();
    // The joiner's own player is the last one spawned for it. The host's clock follows the header.
    NetReader spawn = joiner.Bodies(FrameKind::Spawn).back();
    EXPECT_EQ(spawn.Next<SpawnHeader>().id, joiner.player);
    EXPECT_GE(spawn.Next<float>(), 100.0f);
    joiner.Call(calls::CmdGetLastPortalPosition, joiner.player, joiner.player);
    net.Settle();
    EXPECT_TRUE(joiner.Heard(PortalFrame({0, 47, 0})));
    EXPECT_TRUE(joiner.Heard(calls::RpcSetHeroDeathWithoutEffect, dead.player));
    // Only the dead are announced, so the living host must not appear.
    EXPECT_FALSE(joiner.Heard(calls::RpcSetHeroDeathWithoutEffect, NetSync::Ins->Id()));
}

TEST_F(RaceTest, ALateJoinerWatchesFromThePortalAndScoresNothingForIt) {
    Archive::SetNetNickName("A name that is far too long");
    WirePeer& host = JoinScriptedHost();
    // Looks for exactly this command, sent for the player's own object.
    const auto sent = [&host](const auto& call, const auto&... args) {
        return host.Heard(EncodeFrame(FrameKind::Command, call.id, kOwn, args...));
    };
    // The name is cut to its first 16 characters, and the star is added after them.
    EXPECT_TRUE(sent(calls::CmdSetNickName, std::string("A name that is f*")));
    EXPECT_TRUE(sent(calls::CmdGetLastPortalPosition, kOwn));
    // The first portal means that nobody has climbed yet, so the newcomer may play on.
    host.Send(PortalFrame(NetGameProcess::kFirstPortal));
    net.Settle();
    EXPECT_FALSE(sent(calls::CmdSetHeroDeathWithoutEffect));

    // The race is already at level 3, so the newcomer dies quietly and watches from there.
    host.Send(PortalFrame({0, 47, 0}));
    net.Await([&] { return sent(calls::CmdSetHeroDeathWithoutEffect); });
    host.Call(calls::RpcSetHeroDeathWithoutEffect, kOwn);
    NetGameProcess::singleton->HeroGetLevel(3);
    net.Settle();
    EXPECT_TRUE(Hero::Ins->IsDeath());
    EXPECT_NEAR(Hero::Ins->Object().Position().y, 47.0f, 1.0f);
    EXPECT_FALSE(sent(calls::CmdGetScore, 1000));
}

TEST_F(RaceTest, AClientsClockSnapsToTheHostsOnlyWhenItIsWellOff) {
    JoinScriptedHost();
    // Stopped time keeps the clock from advancing during the step, so the values can be compared
    // exactly.
    Clock::SetTimeScale(0.0f);
    // The host's clock was sent as 0 at the spawn. Being 0.29 off is tolerated, while 0.31 off is
    // corrected.
    for (const auto& [own, expected] : {std::pair{0.29f, 0.29f}, {0.31f, 0.0f}}) {
        GameProcess::Ins->Time = own;
        Step();
        EXPECT_EQ(GameProcess::Ins->Time, expected);
    }
}

TEST_F(RaceTest, ARivalsEventsShowOnItsCopyAndOwnEventsAreNotRepeated) {
    WirePeer& host = JoinScriptedHost();
    const auto tell = [&](const RemoteCall<>& call, NetId player) {
        host.Call(call, player);
        net.Settle();
    };
    // These concern the player's own hero, so they are echoes and must change nothing.
    tell(calls::RpcDeath, kOwn);
    tell(calls::RpcGetShiled, kOwn);
    EXPECT_FALSE(Hero::Ins->IsDeath());
    EXPECT_EQ(World::FindFirst<DoubleLife>(), nullptr);

    const Hero& rival = At<Hero>(kRival);
    tell(calls::RpcDeath, kRival);
    EXPECT_TRUE(rival.IsDeath() && !rival.FaceMeshObject->IsActive());
    EXPECT_NE(World::Find("RIP"), nullptr);
    tell(calls::RpcResetStateToAlive, kRival);
    EXPECT_TRUE(!rival.IsDeath() && rival.FaceMeshObject->IsActive());

    // A reference, so that each check below reads the current value.
    const bool& blinking = At<NetHeroRPC>(kRival).isDoubleLifeSwitchBadass;
    // Without a shield there is nothing to use up, so no blinking starts.
    tell(calls::RpcShiledConsume, kRival);
    EXPECT_FALSE(blinking);
    tell(calls::RpcGetShiled, kRival);
    tell(calls::RpcShiledConsume, kRival);
    EXPECT_TRUE(blinking && Find<DoubleLife>().ball->IsActive());
    // Dies in mid-blink. The end of the blink must not bring the face back.
    tell(calls::RpcDeath, kRival);
    StepSeconds(3.0f);
    EXPECT_FALSE(rival.FaceMeshObject->IsActive()) << "the end of the blink shows a dead hero";

    // An end without a start must do no harm to the start that follows.
    tell(calls::RpcSuperModeEnd, kRival);
    tell(calls::RpcSuperModeStart, kRival);
    const Handle<SceneObject> aura = rival.Object().FindChild("SuperModePrefab");
    EXPECT_TRUE(aura->IsActive());
    tell(calls::RpcSuperModeEnd, kRival);
    EXPECT_FALSE(aura->IsActive());
}

TEST_F(RaceTest, TheEchoOfARevivalDoesNotUndoALaterDeath) {
    WirePeer& host = JoinScriptedHost();
    Hero& hero = *Hero::Ins;
    hero.ResetStateToAlive({0, 1, 0});
    hero.Death("test");
    // Both echoes come after the hero has died again. Obeying the first would revive a hero whose
    // latest state is dead.
    host.Call(calls::RpcResetStateToAlive, kOwn);
    host.Call(calls::RpcDeath, kOwn);
    net.Settle();
    EXPECT_TRUE(hero.IsDeath());

    // But it does undo the echo of a joiner's earlier death.
    hero.ResetStateToAlive({0, 1, 0});
    // No local death came after the revival here, so the hero is dead only by this echo, and the
    // next one must take that back.
    host.Call(calls::RpcSetHeroDeathWithoutEffect, kOwn);
    host.Call(calls::RpcResetStateToAlive, kOwn);
    net.Settle();
    EXPECT_FALSE(hero.IsDeath());
}

TEST_F(RaceTest, ARivalWhoDiesOverAndOverCannotBuryTheRaceInGraves) {
    Host();
    WirePeer& rogue = net.Join();
    for (int i = 0; i < 50; ++i) {
        rogue.Call(calls::CmdClientDeath, rogue.player);
        rogue.Call(calls::CmdClientResetStateToAlive, rogue.player);
    }
    net.Settle();
    const auto bodies = World::FindAll<Body>();
    const auto isGrave = [](const Body* body) { return body->Object().Name() == "RIP"; };
    // Fifty deaths must leave at least one grave but no more than three.
    EXPECT_THAT(std::count_if(bodies.begin(), bodies.end(), isGrave), testing::AnyOf(1, 2, 3));
}

}  // namespace
}  // namespace brimblet::test
