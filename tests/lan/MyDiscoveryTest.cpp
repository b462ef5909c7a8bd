/*
 * Checks how lobbies on a local network find hosts, first with several real discovery objects on
 * one machine and then on the decoder and the host table alone. A broadcast text travels as UTF-16
 * and ends up in a table keyed by the sender's address. The network tests wait for conditions,
 * since delivery takes time.
 */
#include <gmock/gmock.h>

#include "engine/net/NetText.h"
#include "lan/MyDiscovery.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/WirePeer.h"

namespace brimblet::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Discovery : public GameTest {
protected:
    static MyDiscovery& Make() {
        auto& discovery = World::Create("Discovery").Add<MyDiscovery>();
        discovery.Init();
        return discovery;
    }

    // Hosts on this machine share one address and so one entry. An empty result means nothing was
    // heard, which still differs from "Host:", a host without a name.
    static std::string Heard(const MyDiscovery& lobby) {
        const auto found = lobby.broadcastReceived().find("127.0.0.1");
        return found != lobby.broadcastReceived().end() ? found->second.text : "";
    }

    LogCapture log;
    WirePeers net;
};

TEST_F(Discovery, EveryLobbyOnTheMachineHearsAHostAndKeepsItUntilItStopsListening) {
    MyDiscovery& host = Make();
    MyDiscovery& early = Make();
    MyDiscovery& late = Make();
    early.StartDiscovering();
    host.StartBroadcast("Host:Zoë");
    net.Await([&] { return Heard(early) == "Host:Zoë"; });
    late.StartDiscovering();
    net.Await([&] { return Heard(late) == "Host:Zoë"; });

    host.StopBroadcast();
    // The same address now sends another text, which must replace the old entry in both lobbies.
    host.StartBroadcast("Host:");
    net.Await([&] { return Heard(early) == "Host:" && Heard(late) == "Host:"; });
    host.StopBroadcast();
    late.StopDiscovering();
    net.Settle();
    // The host's silence removes nothing, but a lobby that stops listening forgets its hosts.
    EXPECT_EQ(early.broadcastReceived().size(), 1U);
    EXPECT_THAT(late.broadcastReceived(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Discovery, ARequestInTheWrongStateChangesNothing) {
    auto& discovery = World::Create("Discovery").Add<MyDiscovery>();
    // Comes before Init on purpose and gives the first expected error.
    discovery.StartDiscovering();
    discovery.Init();
    // 513 characters make 1026 bytes of UTF-16, more than a broadcast may carry.
    discovery.StartBroadcast(std::string(513, 'a'));
    discovery.StartDiscovering();
    discovery.StartDiscovering();
    discovery.StartBroadcast("Host:");
    discovery.StopBroadcast();
    EXPECT_TRUE(discovery.isDiscovering());
    EXPECT_THAT(log.errors, ElementsAre("Discovery has not init", "StartBroadcastDiscovery error : 90",
                                        "Discovery is already diacovering", "Discovery is diacovering",
                                        "has not broadcasting"));
}

TEST(HostTable, ForeignAndMalformedBroadcastsAreDropped) {
    const auto& ours = MyDiscovery::kCredentials;
    EXPECT_TRUE(DecodeBroadcast(ours, EncodeBroadcast(ours, Bytes(1024))));
    EXPECT_FALSE(DecodeBroadcast(ours, EncodeBroadcast(ours, Bytes(1026))));
    EXPECT_FALSE(DecodeBroadcast(ours, EncodeBroadcast({2222, 1, 2}, Bytes(10))));

    HostTable table;
    Bytes odd = ToUtf16Le("Host:a");
    // Six characters are 12 bytes, so 11 are left and the last character is cut in half.
    odd.pop_back();
    table.Hear("odd", odd);
    table.Hear("short", ToUtf16Le("Host"));
    EXPECT_THAT(table.Hosts(), IsEmpty());
    table.Hear("long", ToUtf16Le("Host:" + std::string(100, 'a')));
    // The name is cut to 16 characters after the "Host:" prefix.
    EXPECT_EQ(table.Hosts().at("long").text, "Host:" + std::string(16, 'a'));
}

TEST(HostTable, AFloodOfAddressesNeitherGrowsItNorShutsALiveHostOut) {
    HostTable table;
    for (int i = 0; i < 100; ++i) table.Hear(std::to_string(i), ToUtf16Le("Host:"));
    table.Hear("live", ToUtf16Le("Host:"));
    // The table is full by now, so the newest address must have pushed out an older one.
    EXPECT_EQ(table.Hosts().size(), HostTable::kMaxHosts);
    EXPECT_TRUE(table.Hosts().contains("live"));
}

}  // namespace
}  // namespace brimblet::test
