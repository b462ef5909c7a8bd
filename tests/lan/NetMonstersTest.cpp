/*
 * Checks that monsters in a race behave alike on the host and on its clients. In the host tests
 * the game decides targets, deaths and removals, and scripted peers record the frames they are
 * sent. In the client tests the scripted host sends the spawns and targets, and the game has to
 * follow them and report what its own hero did.
 */
#include "engine/physics/ConstantForce.h"
#include "hero/BigBridge.h"
#include "lan/RaceCalls.h"
#include "lan/RaceTest.h"
#include "lan/monsters/NetMonsters.h"

namespace brimblet::test {
namespace {

class NetMonstersTest : public RaceTest {
protected:
    /// Places among the spawnable templates.
    enum Kind : std::uint32_t { kGhost = 2, kBigGhost = 4, kStar = 5 };

    // The object is made locally first and then put on the network, and its id is read only after
    // that.
    static NetId SpawnOnHost(Kind kind, Vec3 at) {
        SceneObject& object = Spawn(Manager().spawnPrefabs.at(kind), {at});
        Manager().Spawn(object);
        return object.Get<NetIdentity>()->Id();
    }
    static SpawnHeader Header(NetId id, Kind kind, Vec3 at) {
        return {id, SpawnHeader::Source::Prefab, kind, at};
    }
    // The direction of this force shows whom a ghost is after, without waiting for it to move.
    static Vec2 PullOn(NetId ghost) { return At<ConstantForce>(ghost).force; }
};

TEST_F(NetMonstersTest, AGhostChasesTheNearestLivingHeroAndNobodyOnceAllAreDead) {
    Host();
    WirePeer& rival = net.Join();
    Hero::Ins->mTransform().SetPosition({-2.5f, 0.0f, 0.0f});
    At<Hero>(rival.player).mTransform().SetPosition({2.5f, 1.5f, 0.0f});
    const NetId ghost = SpawnOnHost(kGhost, {1.0f, 3.0f, 0.0f});
    // A kinematic body ignores the force, so the distances stay as set: about 2.1 to the rival and
    // 4.6 to the host's own hero.
    At<Body>(ghost).SetKinematic(true);
    Step(2);
    EXPECT_GT(PullOn(ghost).x, 0.0f);

    rival.Call(calls::CmdClientDeath, rival.player);
    net.Await([&] { return At<Hero>(rival.player).IsDeath(); });
    // Leaves the ghost time to choose a new target, now that the nearer hero is dead.
    StepSeconds(1.1f);
    EXPECT_LT(PullOn(ghost).x, 0.0f);

    Hero::Ins->Death("test");
    StepSeconds(1.1f);
    EXPECT_EQ(PullOn(ghost), Vec2(0.0f));
}

TEST_F(NetMonstersTest, TheHostRelaysAClientsKillAndMakesOneSmallGhostForAll) {
    Host();
    WirePeer& rival = net.Join();
    const NetId big = SpawnOnHost(kBigGhost, {0.0f, 8.0f, 0.0f});
    const NetId star = SpawnOnHost(kStar, {2.0f, 4.0f, 0.0f});
    net.Settle();
    // Drops the frames of the two spawns above, so that the count below sees only what the kill
    // brings about. Settling first keeps a late frame from slipping in after the clear.
    rival.received.clear();

    // A second peer's report of the same death changes nothing.
    rival.Call(calls::CmdMonsterDeath, rival.player, big);
    rival.Call(calls::CmdMonsterDeath, rival.player, big);
    rival.Call(calls::CmdDel, star);
    net.Settle();

    EXPECT_TRUE(At<Monster>(big).IsDeath());
    EXPECT_TRUE(rival.Heard(calls::RpcMonsterDeath, rival.player, big));
    auto spawns = rival.Bodies(FrameKind::Spawn);
    ASSERT_EQ(spawns.size(), 1);
    EXPECT_EQ(spawns.front().Next<SpawnHeader>().index, kGhost);
    EXPECT_EQ(Manager().Find(star), nullptr);
    // The star was removed for another player, so the host's own hero gains nothing from it.
    EXPECT_FALSE(BigBridge::Event::isSuperMode);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(NetMonstersTest, AClientFollowsTheHostsTargetAndReportsWhatItsHeroDoes) {
    constexpr NetId kBig{20};
    constexpr NetId kTaken{21};
    WirePeer& host = JoinScriptedHost();
    // Monsters on a client wait for the block they stand in, so that block is sent first.
    host.Send(EncodeFrame(BuildOneMessage::kKind, BuildOneMessage{.buildLevel = 1}));
    // The trailing vector is the target. It lies above the ghost while the hero is below, so an
    // upward pull proves that the host's choice is used.
    host.Send(
        EncodeFrame(FrameKind::Spawn, Header(kBig, kBigGhost, {0.0f, 4.0f, 0.0f}), Vec3{0.0f, 8.0f, 0.0f}));
    // Spawned right on the hero, so that it is picked up at once and super mode starts.
    host.Send(EncodeFrame(FrameKind::Spawn, Header(kTaken, kStar, Hero::Ins->Object().Position())));
    net.Await([] { return BigBridge::Event::isSuperMode; });
    EXPECT_GT(PullOn(kBig).y, 0.0f) << "away from this peer's own hero";

    // In super mode touching the ghost kills it, and this peer has to report that.
    Hero::Ins->mTransform().SetPosition(At<Monster>(kBig).Object().Position());
    net.Settle();
    EXPECT_TRUE(host.Heard(EncodeFrame(FrameKind::Command, calls::CmdDel.id, kTaken)));
    EXPECT_TRUE(host.Heard(EncodeFrame(FrameKind::Command, calls::CmdMonsterDeath.id, kOwn, kBig)));
    EXPECT_EQ(World::FindFirst<NetMonster_AirGhost>(), nullptr) << "the small ghost is the host's to make";

    // The host's echo may come after this peer has removed its copy.
    At<Monster>(kBig).Del();
    Step();
    host.Call(calls::RpcMonsterDeath, kOwn, kBig);
    net.Settle();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(NetMonstersTest, TheHostRelaysAFarDeathBeforeItsRemovalAndGivesAJoinerNoCorpse) {
    Host();
    WirePeer& rival = net.Join();
    const NetId far = SpawnOnHost(kGhost, {0.0f, 30.0f, 0.0f});
    const NetId near = SpawnOnHost(kGhost, {2.0f, 4.0f, 0.0f});
    At<Monster>(far).Death(false);
    At<Monster>(near).Death(false);
    net.Await([&] { return rival.Heard(EncodeFrame(FrameKind::Remove, far)); });
    // Cuts the record off at the removal, so the check below finds the death only if it was sent
    // earlier.
    rival.received.erase(
        std::find(rival.received.begin(), rival.received.end(), EncodeFrame(FrameKind::Remove, far)),
        rival.received.end());
    EXPECT_TRUE(rival.Heard(calls::RpcMonsterDeath, NetSync::Ins->Id(), far));

    for (NetReader spawn : net.Join().Bodies(FrameKind::Spawn)) EXPECT_NE(spawn.Next<SpawnHeader>().id, near);
}

TEST_F(NetMonstersTest, AClientWatchesACorpseFallThatTheHostHasRemovedOutOfSight) {
    constexpr NetId kDying{20};
    WirePeer& host = JoinScriptedHost();
    host.Send(EncodeFrame(BuildOneMessage::kKind, BuildOneMessage{.buildLevel = 1}));
    host.Send(EncodeFrame(FrameKind::Spawn, Header(kDying, kGhost, {0.0f, 4.0f, 0.0f}), Vec3{0.0f}));
    host.Call(calls::RpcMonsterDeath, kRival, kDying);
    // Follows right behind the death, yet the copy must stay until its fall is over.
    host.Send(EncodeFrame(FrameKind::Remove, kDying));
    net.Settle();
    EXPECT_TRUE(Find<NetMonster_AirGhost>().IsDeath());
    StepSeconds(4.0f);
    EXPECT_EQ(World::FindFirst<NetMonster_AirGhost>(), nullptr);
}

}  // namespace
}  // namespace brimblet::test
