/*
 * Brings the game into a race for the tests built on it, either as host or as client of a scripted
 * host, and waits until the players have been spawned.
 */
#include "lan/RaceTest.h"

namespace brimblet::test {

RaceTest::RaceTest() {
    Boot(scenes::Lobby);
    // Errors from booting must not count against a test.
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
