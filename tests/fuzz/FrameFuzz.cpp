// A run of frames from a hostile peer, given to a real host and then to a real client.

#include <cstdlib>

#include "engine/net/NetClient.h"
#include "engine/net/NetManager.h"
#include "engine/net/NetServer.h"
#include "engine/net/NetTransform.h"
#include "engine/net/Synced.h"
#include "engine/scene/World.h"
#include "lan/KickOutMessage.h"
#include "lan/RaceCalls.h"

using namespace brimblet;

namespace {

/// Nobody listens there.
constexpr std::uint16_t kDiscardPort = 9;
constexpr Transport::Peer kIntruder = 0;

// Works in every build, whereas assert vanishes when NDEBUG is defined.
void Expect(bool promise) {
    if (!promise) std::abort();
}

void CheckBlock(const BuildOneMessage& block) {
    // A block that got through must also survive being encoded and decoded again.
    const Bytes frame = EncodeFrame(block.kKind, block);
    Expect(block.IsSound() && DecodeFrame(frame).value().body.Next<BuildOneMessage>() == block);
}

/// Takes every shape of call and field that a race has, and checks what gets through.
class Target : public NetBehaviour {
public:
    Target() {
        Bind(calls::CmdIGetTop, [](int level, Vec3) { Expect(race::IsLevel(level)); });
        // Must not run where the server is. CmdGetScore is the reverse: it belongs on the server,
        // and on an object other than the host's own player.
        Bind(calls::RpcSomeOneGetTop, [this](int, Vec3) { Expect(!IsServer()); });
        Bind(calls::CmdMonsterDeath, [](NetId) {});
        Bind(calls::CmdGetScore, [this](int) { Expect(IsServer() && !IsLocalPlayer()); });
        Bind(calls::CmdSetNickName, [this](const std::string& text) { mNickName.Set(text); });
        // Removes the target from within its own call, so later packets can address an object that
        // is gone.
        Bind(calls::CmdDel, [this] { Object().Destroy(); });
        Bind(calls::RpcBuildOne, CheckBlock);
    }

private:
    void OnLateFrame() override {
        Expect(race::IsClock(mClock.Get()) && race::IsSkin(mSkin.Get()) && IsUtf8(mNickName.Get()));
        // One infinite or NaN coordinate is enough to make the magnitude not finite, so this
        // covers all three.
        Expect(std::isfinite(Magnitude(Object().Position())));
    }

    Synced<float> mClock{*this, race::IsClock};
    Synced<int> mSkin{*this, race::IsSkin};
    Synced<std::string> mNickName{*this, race::IsMarkedNickName};
};

void BuildTarget(SceneObject& object) {
    object.Add<NetIdentity>();
    object.Add<Target>();
    object.Add<NetTransform>();
}

NetManager& MakeManager() {
    SceneObject& object = World::Create("Manager");
    object.KeepAcrossLoads();
    auto& manager = object.Add<NetManager>();
    manager.onlineScene = "Race";
    manager.offlineScene = "Lobby";
    manager.playerPrefab = {"Player", BuildTarget};
    manager.spawnPrefabs = {manager.playerPrefab};
    manager.networkAddress = "127.0.0.1";
    World::RegisterScene("Lobby", [] {});
    // Gives the race an object with a scene key, so there is a target besides the players.
    World::RegisterScene("Race", [] { Spawn({"Fixture", BuildTarget}).Get<NetIdentity>()->sceneKey = 1; });
    Log::SetSink([](Log::Level, std::string_view) {});
    return manager;
}

/// Cuts `input` where the frames' own lengths say, and runs a frame of the world after each packet.
void Feed(ByteView input, const std::function<void(ByteView)>& deliver) {
    while (!input.empty()) {
        // The first two bytes hold the length: 5 there makes a packet of the header plus 5 bytes.
        // The minimum keeps a last packet that claims too much within the input.
        const std::size_t size = std::min(input.size(), wire::kHeaderSize + NetReader(input).ReadFixed(2));
        deliver(input.first(size));
        World::RunFrame();
        input = input.subspan(size);
    }
}

void FuzzHost(NetManager& manager, ByteView input) {
    // Port 0 leaves the choice of a free port to the system, so runs side by side do not collide.
    manager.networkPort = 0;
    Expect(manager.StartHost());
    const auto deliver = [&manager](ByteView packet) {
        manager.Server()->Process(
            {Transport::Event::Type::Received, kIntruder, {packet.begin(), packet.end()}});
    };
    World::RunFrame();
    // The peer has no socket: its events are handed straight to the server. It connects and
    // reports ready first, so the input does not have to begin with that.
    manager.Server()->Process({Transport::Event::Type::Connected, kIntruder});
    Feed(EncodeFrame(FrameKind::Ready, 1), deliver);
    Feed(input, deliver);
    manager.Stop();
}

void FuzzClient(NetManager& manager, ByteView input) {
    manager.networkPort = kDiscardPort;
    Expect(manager.StartClient());
    // Frames are posted to it, so it needs no socket.
    manager.Client()->Close();
    manager.RegisterHandler<BuildOneMessage>(CheckBlock);
    manager.RegisterHandler<KickOutMessage>([](const KickOutMessage&) {});
    const auto deliver = [&manager](ByteView packet) { manager.Client()->Post(packet); };
    // Comes before the input, so that the client is told to enter the race scene first.
    Feed(EncodeFrame(FrameKind::Scene, 1, manager.onlineScene), deliver);
    Feed(input, deliver);
    manager.Stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once per process and used by every run, so both halves have to leave it stopped for the
    // next.
    static NetManager& manager = MakeManager();
    FuzzHost(manager, {data, size});
    FuzzClient(manager, {data, size});
    World::RunFrame();
    return 0;
}
