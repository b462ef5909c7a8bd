/*
 * Starts, steps and ends a session. A host holds a server and a client, a joining peer a client
 * alone. Once begun, the world's frame phases call `Receive` and `Transmit` on the active manager,
 * and its scene signal calls `SceneLoaded`, which ends the session if the scene is not the online
 * one. `Stop` orders the offline scene where needed and then goes through `End`.
 */
#include "engine/net/NetManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/NetClient.h"
#include "engine/net/NetServer.h"
#include "engine/net/NetSettings.h"
#include "engine/scene/World.h"

namespace engine {

bool NetManager::StartHost() {
    if (Active() != nullptr) return false;
    auto transport = Transport::Listen(Port(), mVersion);
    if (!transport) {
        Log::Error("Cannot host: port {} is taken", Port());
        return false;
    }
    mServer = std::make_shared<NetServer>(*this, std::move(transport));
    mClient = std::make_shared<NetClient>(*this, nullptr);
    Begin();
    // Frames for the host's own client wait in its inbox until `Receive`. This connection must
    // exist before `ChangeScene`, which marks it Loaded; it sends no Ready frame and would
    // otherwise time out.
    mServer->ConnectSelf([client = mClient](ByteView frame, Channel) { client->Post(frame); });
    mServer->ChangeScene(onlineScene);
    return true;
}

bool NetManager::StartClient() {
    if (Active() != nullptr) return false;
    auto transport = Transport::Dial(networkAddress, Port(), mVersion);
    if (!transport) {
        Log::Error("Cannot join \"{}\"", networkAddress);
        return false;
    }
    mClient = std::make_shared<NetClient>(*this, std::move(transport));
    Begin();
    return true;
}

void NetManager::Begin() {
    static bool inFrameLoop = false;
    // Registers once per process. The steps look up `Active()` on each run instead of keeping
    // `this`, so they serve later sessions and do nothing between them.
    if (!std::exchange(inFrameLoop, true)) {
        const auto onActive = [](void (NetManager::*step)()) {
            return std::function<void()>([step] {
                if (NetManager* manager = Active()) (manager->*step)();
            });
        };
        World::AddSystem(World::Phase::Messages, onActive(&NetManager::Receive));
        World::AddSystem(World::Phase::EndOfFrame, onActive(&NetManager::Transmit));
        World::SceneLoaded().Connect(onActive(&NetManager::SceneLoaded));
    }
    sActive = this;
    if (IsHosting()) OnStartHost();
    OnStartClient();
}

void NetManager::Stop() {
    if (!InSession()) return;
    // Asked of the session, not of the world: the online scene may have been ordered in this very frame.
    if (IsHosting() || mClient->HasEntered()) World::LoadScene(offlineScene);
    End();
}

void NetManager::End() {
    if (!InSession()) return;
    sActive = nullptr;
    mHandlers.clear();
    // The members are emptied before `Close` runs, so a disconnect hook that calls `Stop` finds no
    // session and returns at once.
    std::exchange(mClient, nullptr)->Close();
    if (IsHosting()) {
        std::exchange(mServer, nullptr)->Close();
        OnStopHost();
    }
    OnStopClient();
}

void NetManager::OnDestroy() {
    End();
}

void NetManager::Receive() {
    // Local owners keep both alive if a handler ends the session. The closed server then has no
    // transport to poll and no connections to seat.
    const auto server = mServer;
    const auto client = mClient;
    if (!client->Receive()) Stop();
    if (!server) return;
    // The host's own copies hear each relayed call before the next command looks at them.
    for (int i = 0; i < Transport::kEventsPerFrame && server->ReceiveOne(); ++i) client->Receive();
    server->SeatConnections();
}

void NetManager::Transmit() {
    if (IsHosting()) mServer->Transmit();
    mClient->Transmit();
}

void NetManager::SceneLoaded() {
    if (World::SceneName() != onlineScene) {
        End();
        return;
    }
    if (IsHosting()) mServer->SceneLoaded();
    mClient->SceneLoaded();
    OnOnlineSceneLoaded();
}

void NetManager::ServerChangeScene(std::string_view scene) {
    if (IsHosting()) {
        mServer->ChangeScene(scene);
    } else {
        Log::Error("Only the host changes the scene");
    }
}

void NetManager::Spawn(SceneObject& object) {
    const auto source = std::find_if(spawnPrefabs.begin(), spawnPrefabs.end(),
                                     [&object](const Template& each) { return each.name == object.Name(); });
    auto* identity = object.Get<NetIdentity>();
    if (source == spawnPrefabs.end() || identity == nullptr) {
        throw std::logic_error(object.Name() + " is not spawnable");
    }
    // A session can end in mid-frame, while the rules of its scene still run.
    if (!IsHosting()) return;
    // The position travels, not the name: the third template is sent as 2 and looked up in the
    // client's own list.
    const auto index = static_cast<std::uint32_t>(source - spawnPrefabs.begin());
    mServer->Spawn(*identity, SpawnHeader::Source::Prefab, index);
}

SceneObject* NetManager::Find(NetId id) const {
    if (!InSession()) return nullptr;
    const NetIdentity* identity = IsHosting() ? mServer->Find(id) : mClient->Find(id);
    return identity != nullptr ? &identity->Object() : nullptr;
}

void NetManager::RegisterScript(std::string_view name) {
    // Not std::hash: every build must arrive at the same number.
    constexpr std::uint32_t kFnvPrime = 16777619;
    // Starting from 1, the letter A gives (1 ^ 65) * 16777619 = 1073767616. The cast makes signed
    // and unsigned `char` agree, and the order of registration matters too.
    for (const char letter : name) mVersion = (mVersion ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
}

std::uint16_t NetManager::Port() const {
    return NetSettings::Current().sessionPort.value_or(networkPort);
}

}  // namespace engine
