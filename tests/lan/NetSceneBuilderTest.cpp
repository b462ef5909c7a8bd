/*
 * Checks the blocks of a race level by level, as the host generates them and as a client builds
 * them from messages. The helpers read the standing blocks back out of the world and compare them
 * with the message they were built from. Level n starts at height 22 * (n - 1), and its shown
 * level is 1 + 25 * (n - 1).
 */
#include <set>

#include "hero/level/LevelRoot.h"
#include "lan/NetSceneBuilder.h"
#include "lan/RaceCalls.h"
#include "lan/RaceTest.h"
#include "objects/blocks/FreedomPush.h"
#include "objects/monsters/Monster.h"
#include "objects/shooters/Gun.h"
#include "objects/shooters/Nail.h"

namespace brimblet::test {
namespace {

using testing::ElementsAre;

std::vector<int> LiveBlocks() {
    std::vector<int> levels;
    for (const LevelRoot* root : World::FindAll<LevelRoot>()) levels.push_back(root->Level());
    return levels;
}

// Collects the delays in the order of the walk, so a comparison with a message also checks the
// number and order of the objects. The level must be standing.
template <class T>
std::vector<float> DelaysIn(int level) {
    std::vector<float> delays;
    LevelRoot::rootTransform.at(level)->Object().Walk([&](const SceneObject& object) {
        if (const T* found = object.Get<T>()) delays.push_back(found->StartDelay);
    });
    return delays;
}

void ExpectDelaysOf(const BuildOneMessage& block) {
    EXPECT_EQ(DelaysIn<Nail>(block.buildLevel), block.nailStartDelay);
    EXPECT_EQ(DelaysIn<Gun>(block.buildLevel), block.gunStartDelay);
    EXPECT_EQ(DelaysIn<FreedomPush>(block.buildLevel), block.pushStartDelay);
}

TEST_F(RaceTest, TheHostKeepsThreeBlocksEachTwentyFiveLevelsHarder) {
    Host();
    WirePeer& client = net.Join();
    const auto& blocks = NetSceneBuilder::Ins->msgArray;
    net.Settle();
    EXPECT_EQ(client.Bodies(BuildOneMessage::kKind).size(), 3U);
    EXPECT_EQ(blocks[2].shownLevel, 51);

    // Level 3 starts at 44, so this puts the hero just inside it, which makes the host build level
    // 4 and drop level 1.
    Hero::Ins->mTransform().SetPosition({-2.5f, 44.5f, 0.0f});
    // The slot is read anew on each poll, because the block of level 4 overwrites that of level 1
    // in it.
    net.Await([&] { return client.Heard(calls::RpcBuildOne, NetSceneBuilder::Ins->Id(), blocks[0]); });
    Step(2);
    EXPECT_THAT(LiveBlocks(), ElementsAre(2, 3, 4));
    EXPECT_EQ(blocks[0].shownLevel, 76);
    EXPECT_EQ(blocks[0].currentHeight, 66.0f);
}

TEST_F(RaceTest, EveryGeneratedBlockIsOneThatClientsAccept) {
    Host();
    std::set<float> pushDelays;
    for (int i = 0; i < 150; ++i) {
        // Bound before the block exists: the first three blocks filled slots 0 to 2, so the next
        // call writes slot 0 again. A copy would hold the old block.
        const BuildOneMessage& block = NetSceneBuilder::Ins->msgArray.at(i % 3);
        SceneObject& root = NetSceneBuilder::Ins->BuildOne();
        ASSERT_TRUE(block.IsSound()) << block.buildLevel;
        ExpectDelaysOf(block);
        pushDelays.insert(block.pushStartDelay.begin(), block.pushStartDelay.end());
        // Takes the block out of play before the next one is built.
        root.SetActive(false);
    }
    EXPECT_THAT(pushDelays, ElementsAre(0.0f, 1.5f, 3.0f, 4.5f, 6.0f));
}

TEST_F(RaceTest, AClientBuildsABlockOnceAndItsMonstersWaitForIt) {
    WirePeer& host = JoinScriptedHost();
    // Level 5 spans 88 to 110, so the monster belongs to a block that has not arrived yet.
    const Vec3 start{0.0f, 98.5f, 0.0f};
    host.Send(EncodeFrame(FrameKind::Spawn, SpawnHeader{NetId{20}, SpawnHeader::Source::Prefab, 0, start},
                          Vec3{0.0f}));
    net.Await([] { return Manager().Find(NetId{20}) != nullptr; });
    StepSeconds(1.0f);
    const SceneObject& monster = At<Monster>(NetId{20}).Object();
    // A second without a floor must not have moved it at all.
    EXPECT_EQ(monster.Position(), start);

    // The floor's centre is at 88 + 10 = 98 and it is 0.5 thick, so its top at 98.25 lies just
    // beneath the monster, which should then stay in place.
    const BuildOneMessage block{.buildLevel = 5,
                                .currentHeight = 88.0f,
                                .rigidLocalPosition = {{0.0f, 10.0f, 10.5f}},
                                .rigidLocalScale = {{6.0f, 0.5f, 22.0f}},
                                .nailLocalPosition = {{1.0f, 15.0f, 0.0f}},
                                .nailLocalAngle = {Vec3{0.0f}},
                                .nailStartDelay = {2.0f},
                                .gunType = {1},
                                .gunLocalPosition = {{-1.0f, 20.0f, 0.0f}},
                                .gunLocalAngle = {Vec3{0.0f}},
                                .gunStartDelay = {2.0f},
                                .pushLocalPosition = {{0.0f, 18.0f, 0.0f}},
                                .pushStartDelay = {4.5f}};
    // The second copy must not build a second block.
    for (int i = 0; i < 2; ++i) host.Send(EncodeFrame(BuildOneMessage::kKind, block));
    net.Settle();
    StepSeconds(0.5f);
    EXPECT_THAT(LiveBlocks(), ElementsAre(5));
    ExpectDelaysOf(block);
    EXPECT_TRUE(monster.IsActive());
    EXPECT_NEAR(monster.Position().y, start.y, 0.1f);
}

}  // namespace
}  // namespace brimblet::test
