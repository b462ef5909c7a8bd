#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/net/NetManager.h"
#include "utility/Countdown.h"
#include "utility/Engine.h"

namespace brimblet {

class MyDiscovery;
class NetSync;
struct BuildOneMessage;
struct KickOutMessage;

/// Hosts, joins and leaves races, seats their players and keeps the list of them. It stands on a root object
/// of the lobby; the first one lives for the rest of the process and later ones remove themselves.
class GameNetManager : public NetManager {
public:
    static inline Handle<GameNetManager> Ins;

    /// The host's own included.
    static constexpr int MAX_CONNECTIONS = 4;

    /// The players present on this peer, the local one included.
    std::vector<Handle<NetSync>> netSyncList;
    Signal<NetSync&> onNetSyncAdd;
    Signal<NetSync&> onNetSyncRemove;

    GameNetManager();

    MyDiscovery& discovery();
    bool isHost() const { return IsHosting(); }
    /// On the host: the open connections, refused ones included.
    int currentClientCount() const { return mClientCount; }

    /// Both do nothing and return false during a join or a race, or if no socket can be had.
    bool CreateLANHost();
    bool ClientToHost(const std::string& address);
    /// Leaves the race for the lobby, or gives up a join that is under way.
    void ClickExitOnGaming() { Stop(); }
    void ServerChangeScene(std::string_view scene) override;

    void AddNetSync(NetSync& sync);
    void RemoveNetSync(NetSync& sync);
    /// Highest first; at most once a second.
    void SortNetSyncArray();
    void SortNetSyncArrayRightNow();

    /// The nearest living hero; null if none is alive.
    Transform* GetNearestHeroTransform(Vec3 position) const;
    /// The nearest hero, alive or dead.
    std::optional<Vec3> GetNearestHeroPosition(Vec3 position) const;

private:
    void OnWake() override;
    void OnFrame() override;

    void OnStartHost() override;
    void OnStopHost() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnOnlineSceneLoaded() override;
    void OnServerConnect(NetConnection& connection) override;
    void OnServerDisconnect(NetConnection& connection) override;
    bool OnServerReady(NetConnection& connection) override;
    void OnServerAddPlayer(NetConnection& connection) override;

    void ClientKickOut(const KickOutMessage& message);
    static void ClientLogin(const BuildOneMessage& message);

    Handle<MyDiscovery> _discovery;
    int mClientCount = 0;
    /// The connections that came when every seat was taken.
    std::vector<const NetConnection*> mRefused;
    bool lastTimeIsKickout = false;
    bool shouldShowKickout = false;
    Countdown sortCountdown{1.0f};
    /// Each runs every frame until it returns true.
    std::vector<std::function<bool()>> invokeFunc;
};

}  // namespace brimblet
