#pragma once

#include <gmock/gmock.h>

#include "hero/Hero.h"
#include "lan/GameNetManager.h"
#include "lan/NetSync.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/WirePeer.h"

namespace brimblet::test {

/// The game in its lobby, with scripted peers to race against.
class RaceTest : public GameTest {
protected:
    RaceTest();

    static GameNetManager& Manager() { return *GameNetManager::Ins; }
    template <class T>
    static T& At(NetId id) {
        const Handle<SceneObject> object = Manager().Find(id);
        return *Handle<T>(object->Get<T>());
    }

    /// Hosts a race, up to the start of the host's own player.
    void Host();
    /// Joins a scripted host, which spawns `kRival` and then this peer's player, `kOwn`.
    WirePeer& JoinScriptedHost();

    static constexpr NetId kRival{8};
    static constexpr NetId kOwn{9};

    LogCapture log;
    WirePeers net;
};

}  // namespace brimblet::test
