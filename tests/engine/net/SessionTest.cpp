/*
 * Plays network sessions over the loopback interface and checks what the host and its clients make
 * of each other's messages. The fixture owns one NetManager with an online and an offline scene,
 * and WirePeers take the other side, so that a test can also send frames that an honest peer would
 * not. After sending, a test calls Settle or Await to let the messages through, and only then
 * compares values, received frames and logged errors. The last test puts a forked process in the
 * host's place.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/NetSettings.h"
#include "engine/net/NetTransform.h"
#include "engine/net/Synced.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "support/LossyLink.h"
#include "support/WirePeer.h"

namespace brimblet::test {
namespace {

using Source = SpawnHeader::Source;
using testing::Contains;
using testing::ElementsAre;

// Zero passes too; only negative values are refused.
bool IsPositive(const int& value) {
    return value >= 0;
}

constexpr Command<int> CmdAdd{1, "CmdAdd", IsPositive};
constexpr RemoteCall<int> RpcAdded{2, "RpcAdded"};
// Any player may send this one, even for an object that is not its own, whereas CmdAdd is refused
// for another's object.
constexpr Command<> CmdTake{3, "CmdTake", nullptr, Sender::AnyPlayer};

// The networked behaviour that all the tests use. CmdAdd changes the synced total on the host and
// answers with RpcAdded, so one call exercises a command, a field update and a remote call.
struct Counter : NetBehaviour {
    // The order of declaration fixes the bits of an update's mask: label is 1 and total is 2, so a
    // mask of 3 carries both.
    Synced<std::string> label{*this};
    Synced<int> total{*this, IsPositive};
    std::vector<int> heard;
    bool wokeAsLocal = false;

    Counter() {
        Bind(CmdAdd, [this](int value) {
            total.Set(total.Get() + value);
            Send(RpcAdded, value);
        });
        Bind(RpcAdded, [this](int value) { heard.push_back(value); });
        Bind(CmdTake, [this] { Object().Destroy(); });
    }
    // Taken at waking, because a behaviour must already know by then whether it belongs to the
    // local player.
    void OnWake() override { wokeAsLocal = IsLocalPlayer(); }
    using NetBehaviour::Send;
};

// Board, players, Pebble and Gem are all built by this, so counting Counters counts the networked
// objects.
void BuildCounter(SceneObject& object) {
    object.Add<NetIdentity>();
    object.Add<Counter>();
    object.Add<NetTransform>();
}

struct Manager : NetManager {
    int connects = 0;
    int disconnects = 0;

    void OnServerConnect(NetConnection&) override { ++connects; }
    void OnServerDisconnect(NetConnection&) override { ++disconnects; }
};

class Session : public testing::Test {
protected:
    // Ids are given out in order: the online scene's Board comes first and the host's own player
    // second.
    static constexpr NetId kBoard{1};
    static constexpr NetId kHostPlayer{2};

    Session() {
        NetSettings::Current().sessionPort = port.Number();
        // The manager has to outlive the changes between the online and offline scenes, and the
        // fixture holds a reference to it.
        manager.Object().KeepAcrossLoads();
        manager.onlineScene = "Online";
        manager.offlineScene = "Offline";
        manager.networkAddress = "127.0.0.1";
        manager.playerPrefab = {"Player", BuildCounter};
        // The position in this list is the index that a spawn frame carries: 0 for Pebble, 1 for
        // Gem, and 2 is out of range.
        manager.spawnPrefabs = {{"Pebble", BuildCounter}, {"Gem", BuildCounter}};
        World::RegisterScene("Offline", [] {});
        World::RegisterScene("Online", [] {
            // Scene objects are matched by this key, so a spawn frame for key 7 finds the Board
            // and one for key 8 finds nothing.
            Spawn({"Board", BuildCounter}).Get<NetIdentity>()->sceneKey = 7;
        });
        World::LoadSceneNow("Offline");
    }
    // Runs before the members are destroyed, so the log, port and peers still exist while the
    // world is taken down.
    ~Session() override { World::Shutdown(); }

    void Host() {
        manager.StartHost();
        // The host's player appears only some frames after the start, and At would fail on its id
        // before that.
        net.Await([this] { return manager.Find(kHostPlayer) != nullptr; });
    }
    Counter& At(NetId id) { return *Handle(manager.Find(id))->Get<Counter>(); }
    // After the header come the fields in their order of declaration, an empty label and then the
    // total.
    static Bytes SpawnFrame(NetId id, Source source, std::uint32_t index, int total = 0) {
        return EncodeFrame(FrameKind::Spawn, SpawnHeader{id, source, index}, std::string(), total);
    }

    LogCapture log;
    FreePort port;
    WirePeers net;
    Manager& manager = World::Create("Manager").Add<Manager>();
};

TEST_F(Session, TheHostsCommandRunsAtOnceAndItsRemoteCallWithTheNextMessages) {
    Host();
    WirePeer& client = net.Join();
    At(kHostPlayer).Send(CmdAdd, 5);
    EXPECT_EQ(At(kHostPlayer).total.Get(), 5);
    EXPECT_THAT(At(kHostPlayer).heard, ElementsAre());
    net.Settle();

    EXPECT_THAT(At(kHostPlayer).heard, ElementsAre(5));
    EXPECT_TRUE(At(kHostPlayer).wokeAsLocal);
    EXPECT_TRUE(client.Heard(RpcAdded, kHostPlayer, 5));
    // One update, with only the second field in it.
    EXPECT_TRUE(client.Heard({3, 0, 8, 0, 2, 2, 5}));
    // Setting the value that is already there must send nothing, so the count of updates stays at
    // one.
    At(kHostPlayer).total.Set(5);
    net.Settle();
    EXPECT_EQ(client.Bodies(FrameKind::Update).size(), 1U);
}

TEST_F(Session, TheHostDropsWhatAClientMayNotSayAndCarriesOn) {
    Host();
    WirePeer& other = net.Join();
    WirePeer& rogue = net.Join();
    // Among these are commands for another's player and for the Board, a negative value, a surplus
    // argument, an id that belongs to a remote call, and kinds of frame that only a host may send.
    const Bytes bad[] = {
        EncodeFrame(FrameKind::Command, CmdAdd.id, other.player, 1),
        EncodeFrame(FrameKind::Command, CmdAdd.id, kBoard, 1),
        EncodeFrame(FrameKind::Command, CmdAdd.id, rogue.player, -1),
        EncodeFrame(FrameKind::Command, CmdAdd.id, rogue.player, 1, 1),
        EncodeFrame(FrameKind::Command, RpcAdded.id, rogue.player, 1),
        EncodeFrame(FrameKind::RemoteCall, RpcAdded.id, rogue.player, 1),
        EncodeFrame(FrameKind::Update, rogue.player, 2, 99),
        EncodeFrame(FrameKind::Remove, other.player),
        EncodeFrame(FrameKind::Pose, other.player, Pose{1, {9, 9, 0}}),
        {9, 0, 5, 0},
    };
    for (const Bytes& frame : bad) rogue.Send(frame);
    // A valid call after the bad ones shows that the connection is still served. Its 3 must be the
    // whole total; any bad frame let through would change it.
    rogue.Call(CmdAdd, rogue.player, 3);
    net.Settle();

    EXPECT_THAT(log.errors, Contains(testing::StartsWith("Dropped a bad frame")).Times(std::size(bad)));
    EXPECT_THAT(log.errors, Contains("RPC RpcAdded called on server."));
    EXPECT_EQ(At(rogue.player).total.Get(), 3);
    EXPECT_THAT(At(rogue.player).heard, ElementsAre(3));
    EXPECT_EQ(At(other.player).total.Get() + At(kBoard).total.Get(), 0);
    EXPECT_EQ(manager.Find(other.player)->Position(), Vec3(0));
    EXPECT_EQ(other.Bodies(FrameKind::RemoteCall).size(), 1U);
}

TEST_F(Session, AStrangersOversizedDatagramsDoNotDeafenTheHost) {
    Host();
    WirePeer& client = net.Join();
    // A bare UDP socket that never takes part in the session's handshake.
    const int stranger = BindLoopback(SOCK_DGRAM, 0);
    const sockaddr_in to{AF_INET, htons(port.Number()), {htonl(INADDR_LOOPBACK)}};
    const Bytes junk(5000);
    for (int i = 0; i < 16; ++i)
        sendto(stranger, junk.data(), junk.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    close(stranger);
    client.Call(CmdAdd, client.player, 3);
    net.Settle();
    EXPECT_EQ(At(client.player).total.Get(), 3);
}

TEST_F(Session, AClientThatFloodsTheOthersWithCallsLosesItsPlace) {
    Host();
    WirePeer& other = net.Join();
    WirePeer& rogue = net.Join();
    // Sends on the reliable channel, so every call arrives and the totals awaited below can be
    // exact.
    const auto burst = [](const WirePeer& peer, int calls) {
        while (calls-- > 0) {
            peer.transport->Send(Transport::kHost, EncodeFrame(FrameKind::Command, CmdAdd.id, peer.player, 1),
                                 Channel::Reliable);
        }
    };
    // As many as an honest peer sends when every monster of three blocks dies at once, second after second.
    for (int total = 360; total <= 1080; total += 360) {
        burst(other, 360);
        net.Await([&] { return At(other.player).total.Get() == total; });
        // Sixty frames let a second of game time pass between the bursts, so each is judged as a
        // new second's traffic.
        for (int frame = 0; frame < 60; ++frame) World::RunFrame();
    }
    // More than five times the honest burst of 360, and without a pause. Each call would be passed
    // on to the others as a remote call.
    burst(rogue, 2000);
    net.Await([&] { return rogue.dropped; });
    EXPECT_FALSE(other.dropped);
}

TEST_F(Session, AnOpenCommandIsTakenFromPlayersOnlyAndTheRemovalReachesAll) {
    Host();
    SceneObject& gem = Spawn(manager.spawnPrefabs[1]);
    // Set before the object is spawned, so the value 4 travels inside the spawn frame and needs no
    // update.
    gem.Get<Counter>()->total.Set(4);
    manager.Spawn(gem);
    const NetId id = gem.Get<NetIdentity>()->Id();
    // This peer is connected but has no player, so its call must leave the gem in place; the
    // player who joins next still has it spawned.
    net.Connect().Call(CmdTake, id);
    WirePeer& player = net.Join();
    EXPECT_TRUE(player.Heard(SpawnFrame(id, Source::Prefab, 1, 4)));

    player.Call(CmdTake, id);
    net.Await([&] { return player.Heard(EncodeFrame(FrameKind::Remove, id)); });
    EXPECT_EQ(manager.Find(id), nullptr);
}

TEST_F(Session, PosesAreFollowedAndRelayedToTheOthersOnly) {
    Host();
    WirePeer& mover = net.Join();
    WirePeer& watcher = net.Join();
    const Bytes pose = EncodeFrame(FrameKind::Pose, mover.player, Pose{50, {1, 2, 0}});
    mover.Send(pose, Channel::Unreliable);
    net.Settle();
    EXPECT_EQ(manager.Find(mover.player)->Position(), Vec3(1, 2, 0));
    EXPECT_TRUE(watcher.Heard(pose));
    // The mover already knows its own pose, and an echo would only bring it an older one.
    EXPECT_FALSE(mover.Heard(pose));
}

TEST_F(Session, ARestartSeatsOnlyThoseWhoLoadedTheNewScene) {
    Host();
    WirePeer& slow = net.Connect();
    manager.ServerChangeScene("Online");
    // This report still belongs to the scene loaded before the change, so it must not earn a
    // player.
    slow.ReportReady();
    net.Settle();
    EXPECT_EQ(slow.player, NetId::None);
    slow.ReportReady();
    net.Settle();
    // The Board, the host's player and the late peer's player. Each was also announced to that
    // peer just once.
    EXPECT_EQ(World::FindAll<Counter>().size(), 3U);
    EXPECT_EQ(slow.Bodies(FrameKind::Spawn).size(), 3U);
}

TEST_F(Session, EachConnectionComesAndGoesOnce) {
    Host();
    WirePeer& stays = net.Join();
    WirePeer& leaves = net.Join();
    // Dropping the transport ends the connection without any farewell from the peer's side of the
    // test.
    leaves.transport.reset();
    net.Await([&] { return stays.Heard(EncodeFrame(FrameKind::Remove, leaves.player)); });

    WirePeer& otherVersion = net.Dial(manager.Version() + 1);
    WirePeer& neverReady = net.Connect();
    // A timeout of zero makes the peer that never reported ready overdue at once.
    manager.readyTimeout = {};
    net.Await([&] { return otherVersion.dropped && neverReady.dropped; });
    EXPECT_TRUE(otherVersion.received.empty());
    EXPECT_FALSE(stays.dropped);

    manager.Stop();
    net.Await([&] { return stays.dropped; });
    EXPECT_EQ(manager.connects, 4);
    // As many as the connects, so each connection that was announced is also ended, and none
    // twice.
    EXPECT_EQ(manager.disconnects, 4);
    EXPECT_EQ(World::SceneName(), "Offline");
}

TEST_F(Session, AClientAppliesAFrameWholeOrNotAtAll) {
    // The roles are swapped here: the peer plays the host and the manager is the client under
    // test.
    WirePeer& host = net.HostFor(manager);
    const NetId own{3};
    host.Send(SpawnFrame(own, Source::OwnPlayer, 0, 1));
    // Includes an id already in use, a second own player, a prefab index and a scene key that do
    // not exist, a mask bit for a third field, and a pose for the player that this client moves
    // itself.
    const Bytes bad[] = {
        SpawnFrame(own, Source::Prefab, 0),
        SpawnFrame(NetId{4}, Source::OwnPlayer, 0),
        SpawnFrame(NetId{5}, Source::Prefab, 2),
        SpawnFrame(NetId{6}, Source::Prefab, 0, -1),
        SpawnFrame(NetId{7}, Source::Scene, 8),
        EncodeFrame(FrameKind::Update, own, 3, std::string("half"), -1),
        EncodeFrame(FrameKind::Update, own, 4),
        EncodeFrame(FrameKind::Pose, own, Pose{1, {9, 9, 0}}),
        EncodeFrame(FrameKind::Command, CmdAdd.id, own, 1),
        EncodeFrame(FrameKind::Scene, 2, std::string("Offline")),
    };
    for (const Bytes& frame : bad) host.Send(frame);
    net.Settle();
    At(own).Send(RpcAdded, 1);

    EXPECT_THAT(log.errors, Contains(testing::StartsWith("Dropped a bad frame")).Times(std::size(bad)));
    EXPECT_THAT(log.errors, Contains("Command CmdAdd called on client."));
    EXPECT_THAT(log.errors, Contains("RPC Function RpcAdded called on client."));
    EXPECT_EQ(World::FindAll<Counter>().size(), 2U);
    // One bad update held a valid label, "half", before a total of -1. The label stays empty
    // because nothing is applied until the whole frame has been checked.
    EXPECT_EQ(At(own).label.Get(), "");
    EXPECT_EQ(At(own).total.Get(), 1);
    EXPECT_TRUE(At(own).wokeAsLocal);
}

TEST_F(Session, ATakenPortOrASilentHostLeavesThePeerOffline) {
    const int squatter = BindLoopback(SOCK_DGRAM, port.Number());
    EXPECT_FALSE(manager.StartHost());
    // Starting succeeds because the port is held by a socket that never answers; the failure shows
    // only when the client gives up waiting.
    ASSERT_TRUE(manager.StartClient());
    EXPECT_FALSE(manager.StartClient());
    net.Await([this] { return !manager.InSession(); });
    EXPECT_EQ(World::SceneName(), "Offline");
    close(squatter);
    EXPECT_TRUE(manager.StartHost());
}

/// A second process that runs `frame` until it is killed, for a minute at most.
class Forked {
public:
    // The child never leaves this constructor: it loops until killed, while the parent returns at
    // once with the child's id.
    Forked(const std::function<void()>& start, const std::function<void()>& frame) : mId(fork()) {
        if (mId != 0) return;
        // The alarm's default action ends the process, so a child cannot linger for long if the
        // parent dies before killing it.
        alarm(60);
        for (start();;) frame();
    }
    ~Forked() {
        kill(mId, SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie; it also means that
        // the host is gone once the destructor returns.
        waitpid(mId, nullptr, 0);
    }

private:
    pid_t mId;
};

TEST_F(Session, TwoProcessesAgreeOverALossyLinkUntilTheHostIsKilled) {
    const auto start = [this] {
        Host();
        manager.Spawn(Spawn(manager.spawnPrefabs[1], {{1, 2, 0}}));
        manager.Find(kHostPlayer)->GetTransform().SetPosition({0, 5, 0});
    };
    // The fork comes before this process joins a session, so the child starts from a clean copy of
    // the fixture. The optional lets the test kill the host midway.
    std::optional<Forked> host(std::in_place, start, [this] { net.Settle(); });
    const LossyLink link(port.Number(), 0.1);
    NetSettings::Current().sessionPort = link.Port();
    // The Board, the host's player and the Gem take ids 1 to 3.
    const NetId own{4};
    net.Await([&] {
        // Tried again on every round, since the host may not be listening yet; during a session
        // the call just returns false.
        manager.StartClient();
        return manager.Find(own) != nullptr;
    });

    std::vector<int> sent;
    for (int value = 1; value <= 20; ++value) {
        At(own).Send(CmdAdd, sent.emplace_back(value));
        net.Settle();
    }
    // The sum of 1 to 20. Comparing the heard values as well shows that none was lost, repeated or
    // reordered.
    net.Await([&] { return At(own).total.Get() == 210; });
    EXPECT_EQ(At(own).heard, sent);
    // The Board from the client's own scene was adopted under the host's id.
    EXPECT_EQ(manager.Find(kBoard), World::Find("Board"));
    EXPECT_EQ(Handle(World::Find("Gem"))->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(manager.Find(kHostPlayer)->Position(), Vec3(0, 5, 0));
    // Without a lost datagram the test would have proved nothing about loss.
    EXPECT_GT(link.Dropped(), 0);

    host.reset();
    net.Await([] { return World::SceneName() == "Offline"; });
    EXPECT_THAT(log.errors, ElementsAre());
}

}  // namespace
}  // namespace brimblet::test
