#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/NetConnection.h"
#include "engine/net/NetReader.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace engine {

class NetClient;
class NetServer;

/// Runs one session at a time, as its host (a server and a client of its own) or as a client. It belongs on
/// an object that is kept across loads. Loading any scene but the online one ends the session.
class NetManager : public Behaviour {
public:
    /// Where a session plays, and where this peer returns when it ends.
    std::string onlineScene;
    std::string offlineScene;
    /// Made, at `playerStart`, for each connection every time it is ready.
    Template playerPrefab;
    Vec3 playerStart{0.0f};
    /// What else the host may spawn. Every peer lists the same templates in the same order.
    std::vector<Template> spawnPrefabs;

    /// The host that `StartClient` joins.
    std::string networkAddress;
    std::uint16_t networkPort = 0;
    /// How long a connection may take to become ready before it loses its place.
    std::chrono::milliseconds readyTimeout = std::chrono::seconds(10);

    /// The manager of the running session, or null.
    static NetManager* Active() { return sActive.Get(); }
    /// Hosting, joining or joined.
    bool InSession() const { return mClient != nullptr; }
    bool IsHosting() const { return mServer != nullptr; }

    /// Both return false and change nothing during a session, or if no socket can be had.
    bool StartHost();
    bool StartClient();
    /// Ends the session in either role, if there is one, and leaves the online scene.
    void Stop();

    /// Host only: loads the online scene anew on every peer. Players are added again.
    virtual void ServerChangeScene(std::string_view scene);

    /// Host only: makes `object`, built from one of `spawnPrefabs` and still named after it, appear on every
    /// client, at its place in the world and without a parent.
    void Spawn(SceneObject& object);
    /// This peer's copy of an object; null if it has none.
    SceneObject* Find(NetId id) const;

    /// Has the client of this session hand each legal `Message` from its host to `handle`.
    template <class Message, class Handler>
    void RegisterHandler(Handler handle) {
        mHandlers[Message::kKind] = [handle](NetReader& reader) {
            const auto message = reader.Next<Message>();
            if (reader.Complete()) handle(message);
            return reader.Complete();
        };
    }

    /// What the handshake compares.
    std::uint32_t Version() const { return mVersion; }

    /// Null outside the role.
    NetServer* Server() const { return mServer.get(); }
    NetClient* Client() const { return mClient.get(); }

protected:
    /// Peers whose lists of networked classes differ refuse each other.
    void RegisterScript(std::string_view name);

    void OnDestroy() override;

    virtual void OnStartHost() {}
    virtual void OnStopHost() {}
    /// Also for the host's own client.
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    /// This peer has the online scene, for the first time or anew.
    virtual void OnOnlineSceneLoaded() {}

    /// These two come once for each connection, the host's own included.
    virtual void OnServerConnect(NetConnection& /*connection*/) {}
    virtual void OnServerDisconnect(NetConnection& /*connection*/) {}
    /// A connection has loaded the scene. False disconnects it.
    virtual bool OnServerReady(NetConnection& /*connection*/) { return true; }
    virtual void OnServerAddPlayer(NetConnection& /*connection*/) {}

private:
    friend class NetClient;
    friend class NetServer;

    static constexpr std::uint32_t kLayerVersion = 1;

    void Begin();
    void End();
    void Receive();
    void Transmit();
    void SceneLoaded();
    std::uint16_t Port() const;

    static inline Handle<NetManager> sActive;

    // Shared, because a handler may end the session while its server or client is still on the stack.
    std::shared_ptr<NetServer> mServer;
    std::shared_ptr<NetClient> mClient;
    std::map<FrameKind, std::function<bool(NetReader&)>> mHandlers;
    std::uint32_t mVersion = kLayerVersion;
};

}  // namespace engine
