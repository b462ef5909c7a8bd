#include "lan/RaceTest.h"

#include "content/race/RaceManager.h"
#include "content/scenes/PlayScene.h"
#include "content/ui/Shell.h"

namespace brimblet::test {

RaceTest::RaceTest() {
    // WIRE(NetSceneBuilder): drop these two once the content registers the lobby and the race
    World::RegisterScene(std::string(scenes::Lobby), [] {
        content::AddRaceManager();
        content::AddBackKey();
    });
    World::RegisterScene(std::string(scenes::Race), [] {
        World::Create("NetGameProcess").Add<NetGameProcess>();
        content::AddRoundState();
        content::AddShaft();
    });
    Boot(scenes::Lobby);
    log.errors.clear();
}

void RaceTest::Host() {
    Manager().CreateLANHost();
    net.Await([] { return Hero::Ins && NetSync::Ins; });
}

WirePeer& RaceTest::JoinScriptedHost() {
    using Source = SpawnHeader::Source;
    WirePeer& host = net.HostFor(Manager());
    for (const SpawnHeader& header :
         {SpawnHeader{kRival, Source::OtherPlayer, 0, {2, 1, 0}}, {kOwn, Source::OwnPlayer, 0, {0, 1, 0}}}) {
        host.Send(EncodeFrame(FrameKind::Spawn, header, 0.0f, 0, 0, std::string()));
    }
    net.Settle();
    return host;
}

}  // namespace brimblet::test
