/*
 * Floods a joined client with random frames and then checks that it can still go back to the lobby
 * by its own button. Mischief makes one frame per call from small pools of ids, points, names and
 * levels. The test posts these straight to the client, three to a step, and ends each round with a
 * scene frame.
 */
#include <random>

#include "engine/net/NetClient.h"
#include "engine/net/PoseTrack.h"
#include "lan/NetHeroRPC.h"
#include "lan/NetSceneBuilder.h"
#include "lan/RaceCalls.h"
#include "lan/RaceTest.h"

namespace brimblet::test {
namespace {

/// Frames that pass every check of their form, but in an order and with values that no honest host sends.
/// The fuzzer covers the decoders; these reach the race's own objects and its physics.
class Mischief {
public:
    Bytes NextFrame() {
        using Source = SpawnHeader::Source;
        const auto portal = NetHeroRPC::OnGetLastPortalPositionMessage{Point()};
        const int level = Pick({1, 2, 3, race::kMaxLevel});
        const auto kind = Pick({0U, 1U, 2U, 3U, 4U});
        const RemoteCall<> event =
            Pick({calls::RpcDeath, calls::RpcResetStateToAlive, calls::RpcSetHeroDeathWithoutEffect,
                  calls::RpcGetShiled, calls::RpcShiledConsume, calls::RpcSuperModeStart});
        const Source player = Pick({Source::OwnPlayer, Source::OtherPlayer});
        // Each of the frames is built on every call and one is kept, so a call draws random
        // numbers for all of them and raises the pose counter even when no pose is sent.
        return Pick({
            EncodeFrame(FrameKind::Spawn, SpawnHeader{Id(), Source::Scene, 1}),
            EncodeFrame(FrameKind::Spawn, SpawnHeader{Id(), player, 0, Point(), Point()}, 0.0f, 27, 0,
                        Name()),
            EncodeFrame(FrameKind::Spawn, SpawnHeader{Id(), Source::Prefab, kind, Point(), Point()}, Point()),
            EncodeFrame(FrameKind::Spawn, SpawnHeader{Id(), Source::Prefab, kStar, Point(), Point()}),
            EncodeFrame(FrameKind::Remove, Id()),
            EncodeFrame(FrameKind::Update, Id(), 1, Point()),
            EncodeFrame(FrameKind::Update, Id(), 15, Pick({0.0f, 1e6f}), 23, Pick({0, INT_MAX}), Name()),
            EncodeFrame(FrameKind::Pose, Id(), Pose{++mFrame, Point(), 3e38f}),
            EncodeFrame(FrameKind::RemoteCall, event.id, Id()),
            EncodeFrame(FrameKind::RemoteCall, calls::RpcMonsterDeath.id, Id(), Id()),
            EncodeFrame(FrameKind::RemoteCall, calls::RpcSomeOneGetTop.id, Id(), level,
                        race::PortalOf(level)),
            EncodeFrame(portal.kKind, portal),
            EncodeFrame(BuildOneMessage::kKind, Block(level)),
        });
    }

private:
    static constexpr std::uint32_t kStar = 5;

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        // The list must not be empty, since its size is the divisor.
        return choices.begin()[mRandom() % choices.size()];
    }
    // Ids run from 4 to 11 only. With so few, frames often meet an id that is already taken,
    // already removed or of another kind.
    NetId Id() { return static_cast<NetId>(4 + mRandom() % 8); }
    std::string Name() { return Pick({"", "*", "<b>&**"}); }
    Vec3 Point() { return Pick<Vec3>({{0, 0, 0}, {0, 1, 0}, {0, 25, 0}, Vec3(1e7f), Vec3(-1e7f)}); }
    // Offsets inside a block stay within 64, while Point() goes out to 1e7. The 1e-20 gives a
    // movement that has almost no length without being zero.
    Vec3 Near() { return Pick<Vec3>({{0, 0, 0}, {0, 1, 0}, Vec3(1e-20f), Vec3(64), Vec3(-64)}); }

    BuildOneMessage Block(int level) {
        BuildOneMessage block{.buildLevel = level, .currentHeight = race::BlockBottom(level)};
        // Adds one movement of each type and fills the four lists together, so that their lengths
        // agree.
        for (int type = 0; type < BuildOneMessage::kMovementTypes; ++type) {
            block.movementType.push_back(type);
            block.movementLocalPosition.push_back(Near());
            block.movementEndPoint.push_back(Near());
            block.movementIsVertical.push_back(Pick({false, true}));
        }
        // Near() is called once here, and the three lists each get that same single entry. One
        // entry per list keeps the position, angle, scale and delay of a piece matched up.
        block.rigidLocalPosition = block.nailLocalPosition = block.nailLocalAngle = {Near()};
        block.gunLocalPosition = block.pushLocalPosition = {Near()};
        block.gunLocalAngle = {Pick<Vec3>({{0, 90, 0}, {90, 0, 0}, {0, 0, 45}})};
        block.rigidLocalScale = {Vec3(Pick({0.05f, 64.0f}))};
        block.nailStartDelay = block.gunStartDelay = block.pushStartDelay = {0.0f};
        block.gunType = {Pick({0, 1, 2})};
        return block;
    }

    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 mRandom{1};
    // Raised before use, so the first pose carries 1 and later ones always a higher number.
    std::uint32_t mFrame = 0;
};

TEST_F(RaceTest, AClientSurvivesAMischievousHostAndCanStillLeave) {
    JoinScriptedHost();
    // Frames are posted to it from here on, so that the run does not depend on real time.
    Manager().Client()->Close();
    Mischief mischief;
    // Thirty rounds of 100 steps with three frames each make 9000 frames.
    for (int round = 0; round < 30; ++round) {
        for (int frame = 0; frame < 100; ++frame) {
            for (int i = 0; i < 3; ++i) Manager().Client()->Post(mischief.NextFrame());
            Step();
        }
        // Names the online scene again, so that loading it is also tried on top of whatever the
        // round has left behind.
        Manager().Client()->Post(EncodeFrame(FrameKind::Scene, round, Manager().onlineScene));
        Step();
    }
    TapButton("NetSceneUI.ClickExit");
    EXPECT_TRUE(StepUntilScene(scenes::Lobby));
}

}  // namespace
}  // namespace brimblet::test
