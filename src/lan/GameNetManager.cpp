/*
 * Ties a LAN race session to discovery, the lobby and the course. One persistent instance listens
 * for hosts, announces itself while hosting, and listens again once its client side stops. The
 * server side counts connections, refuses the surplus, and queues for each added player a job that
 * sends the course blocks; OnFrame runs those jobs. The players register in one shared list, which
 * the ranking and nearest-hero queries read.
 */
#include "lan/GameNetManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "lan/BuildOneMessage.h"
#include "lan/KickOutMessage.h"
#include "lan/MyDiscovery.h"
#include "lan/NetSceneBuilder.h"
#include "lan/NetSync.h"
#include "lan/RaceLimits.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "services/GameExit.h"
#include "services/SDKLinker.h"
#include "ui/Toast.h"
#include "utility/SceneNames.h"

namespace brimblet {
namespace {

// Differs from the default discovery port, 47777, so that the two sockets do not share a port.
constexpr std::uint16_t kRacePort = 47778;

enum class Among { Living, All };

const NetSync* Nearest(const std::vector<Handle<NetSync>>& players, Vec3 position, Among among) {
    const NetSync* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& player : players) {
        const float distance = Distance(player->heroPosition(), position);
        // Equal distances keep the player listed first: with 5, 3 and 3 the second one wins. If
        // that one is dead and only the living count, the third does.
        if (distance >= shortest || (among == Among::Living && player->isDeath())) continue;
        shortest = distance;
        nearest = player.Get();
    }
    return nearest;
}

/// False while the builder has no blocks to give.
bool SendCurrentBlocks(const NetConnection& connection) {
    // Until `hasInit` is set, `msgArray` may be only partly filled.
    if (!NetSceneBuilder::Ins || !NetSceneBuilder::Ins->hasInit) return false;
    for (const auto& block : NetSceneBuilder::Ins->msgArray) {
        connection.Send(EncodeFrame(BuildOneMessage::kKind, block));
    }
    return true;
}

}  // namespace

GameNetManager::GameNetManager() {
    onlineScene = scenes::Race;
    offlineScene = scenes::Lobby;
    networkPort = kRacePort;
    for (const char* name : {"NetHeroRPC", "NetSync", "NetSceneBuilder", "NetSuperStar"})
        RegisterScript(name);
}

void GameNetManager::OnWake() {
    // A later copy must return before it takes `Ins` or starts a second listener; the first one is
    // still there because it was kept across loads.
    if (Ins) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    Ins = this;
    Object().KeepAcrossLoads();
    discovery().StartDiscovering();
}

void GameNetManager::OnFrame() {
    // The flag is raised when the client stops, perhaps with the race scene still loaded, so the
    // notice waits for the lobby.
    if (shouldShowKickout && World::SceneName() == scenes::Lobby) {
        shouldShowKickout = false;
        if (Toast::Ins) Toast::Ins->Show(LocalText::Ins().FullKickout);
    }
    // A job that returns false stays for the next frame. No job may add to or clear `invokeFunc`,
    // since it is being walked here.
    std::erase_if(invokeFunc, [](const auto& job) { return job(); });
}

MyDiscovery& GameNetManager::discovery() {
    if (!_discovery) {
        _discovery = Object().Add<MyDiscovery>();
        _discovery->Init();
    }
    return *_discovery;
}

bool GameNetManager::CreateLANHost() {
    if (!StartHost()) return false;
    SDKLinker::AnalyticsLinker::StartLANGame();
    return true;
}

bool GameNetManager::ClientToHost(const std::string& address) {
    // Checked first, so that a running session keeps its address.
    if (InSession()) return false;
    networkAddress = address;
    return StartClient();
}

void GameNetManager::ServerChangeScene(std::string_view scene) {
    // From here on nothing can send blocks of the old course; the next builder sets `Ins` again
    // when it wakes.
    if (isHost()) NetSceneBuilder::Ins = nullptr;
    // Each player is added again, and gets a new job then.
    invokeFunc.clear();
    NetManager::ServerChangeScene(scene);
}

void GameNetManager::OnStartHost() {
    // Listening has to end first, because StartBroadcast refuses to run in that state. The prefix
    // is what HostTable::Hear looks for.
    discovery().StopDiscovering();
    discovery().StartBroadcast(std::string(HostTable::kPrefix) + race::LimitNickName(Archive::NetNickName()));
}

void GameNetManager::OnStopHost() {
    discovery().StopBroadcast();
    netSyncList.clear();
}

void GameNetManager::OnStartClient() {
    RegisterHandler<BuildOneMessage>(ClientLogin);
    RegisterHandler<KickOutMessage>([this](const KickOutMessage& message) { ClientKickOut(message); });
    // A host stops listening in OnStartHost, and a second request would only be logged as an
    // error.
    if (!isHost()) discovery().StopDiscovering();
}

void GameNetManager::OnStopClient() {
    // Refused while a broadcast runs, so on a host OnStopHost has to come first.
    discovery().StartDiscovering();
    GameExit::LeaveGameScene();
    // Clears the reason as it is used, so that the next ordinary exit shows no notice.
    if (std::exchange(lastTimeIsKickout, false)) shouldShowKickout = true;
}

void GameNetManager::OnOnlineSceneLoaded() {
    // A restart is a way out of the old race too, and can come while a video has stopped this peer's game.
    GameExit::LeaveGameScene();
}

void GameNetManager::OnServerConnect(NetConnection& connection) {
    ++mClientCount;
    // Refused connections stay in the count until they close, so they are subtracted. With four
    // seated, a fifth gives 5 - 0 = 5 and is refused, and a sixth gives 6 - 1 = 5 and is too. If
    // two seated players then leave, the next one gives 5 - 2 = 3 and is seated.
    if (mClientCount - std::ssize(mRefused) <= MAX_CONNECTIONS) return;
    mRefused.push_back(&connection);
    connection.Send(EncodeFrame(KickOutMessage::kKind, KickOutMessage{}));
}

void GameNetManager::OnServerDisconnect(NetConnection& connection) {
    --mClientCount;
    // Has no effect for a seated connection. A pointer left behind could match a later connection
    // at the same address and refuse it.
    std::erase(mRefused, &connection);
}

bool GameNetManager::OnServerReady(NetConnection& connection) {
    return std::find(mRefused.begin(), mRefused.end(), &connection) == mRefused.end();
}

void GameNetManager::OnServerAddPlayer(NetConnection& connection) {
    Log::Info("OnServerAddPlayer");
    // Builds the course for the first player only; later calls return at once.
    NetSceneBuilder::Ins->Init();
    // The job ends once the blocks are sent or the joiner is gone.
    invokeFunc.emplace_back(
        [joiner = Handle<NetConnection>(connection)] { return !joiner || SendCurrentBlocks(*joiner); });
}

void GameNetManager::ClientKickOut(const KickOutMessage& /*message*/) {
    // Only notes the reason; OnStopClient turns it into the lobby notice.
    lastTimeIsKickout = true;
}

void GameNetManager::ClientLogin(const BuildOneMessage& message) {
    Log::Info("ClientLogin");
    if (NetSceneBuilder::Ins) NetSceneBuilder::Ins->BuildOne(message);
}

void GameNetManager::AddNetSync(NetSync& sync) {
    // Listeners are told after the list has changed, here and in RemoveNetSync, so they see its
    // new state.
    netSyncList.emplace_back(sync);
    onNetSyncAdd.Emit(sync);
}

void GameNetManager::RemoveNetSync(NetSync& sync) {
    std::erase(netSyncList, &sync);
    onNetSyncRemove.Emit(sync);
}

void GameNetManager::SortNetSyncArray() {
    if (!sortCountdown.IfCountdownOverThenFlush()) return;
    std::sort(netSyncList.begin(), netSyncList.end(),
              [](const auto& a, const auto& b) { return a->heroPosition().y > b->heroPosition().y; });
}

void GameNetManager::SortNetSyncArrayRightNow() {
    // Ends the countdown early, so that the check in SortNetSyncArray passes and starts a new one.
    sortCountdown.CountDownOverRightNow();
    SortNetSyncArray();
}

Transform* GameNetManager::GetNearestHeroTransform(Vec3 position) const {
    const NetSync* nearest = Nearest(netSyncList, position, Among::Living);
    return nearest != nullptr ? &nearest->Object().GetTransform() : nullptr;
}

std::optional<Vec3> GameNetManager::GetNearestHeroPosition(Vec3 position) const {
    const NetSync* nearest = Nearest(netSyncList, position, Among::All);
    return nearest != nullptr ? std::optional(nearest->heroPosition()) : std::nullopt;
}

}  // namespace brimblet
