/*
 * Runs the two scene builders in an empty shaft and counts which of their objects are active as
 * the hero moves up. The first test gives a builder three blocks of known height and checks their
 * stacking, then places the hero above them and reports a checkpoint there. The second sets up the
 * block and saw pools before the builder that draws on them. Both let a frame pass after adding
 * the builder, before looking at what it built.
 */
#include <algorithm>

#include "hero/BigBridge.h"
#include "levels/builders/SceneBuilder.h"
#include "objects/pools/BlockPool.h"
#include "objects/pools/StaticSawsPool.h"
#include "support/PlayTest.h"

namespace brimblet {
namespace {

class SceneBuilderTest : public test::PlayTest {
protected:
    void SetUp() override { StartInEmptyShaft(); }

    // The height is captured by value, because the template runs its function long after this call
    // has returned.
    static Template BlockOfHeight(float height) {
        return {"block", [height](SceneObject& object) { object.Add<Block>().height = height; }};
    }

    template <class T>
    static auto CountActive() {
        // FindAll returns inactive objects too, so activity has to be checked one by one.
        const std::vector<T*> all = World::FindAll<T>();
        return std::count_if(all.begin(), all.end(), [](const T* each) { return each->Object().IsActive(); });
    }
};

TEST_F(SceneBuilderTest, StacksItsBlocksShowsThoseNearTheHeroAndStopsAtTheLast) {
    auto& builder = World::Create("builder").Add<SceneBuilder>();
    builder.blockPrefabArray = {BlockOfHeight(10), BlockOfHeight(12), BlockOfHeight(14)};
    builder.checkPointPrefab = {"checkpoint", [](SceneObject& /*object*/) {}};
    Step();
    float base = 16.0f;
    // The sum relies on the blocks coming back in the order they were stacked. With heights 10, 12
    // and 14 the bases are 16, 26 and 38 and the last top is 52, and each checkpoint hangs 0.3
    // below its block's top.
    for (const Block* block : World::FindAll<Block>()) {
        EXPECT_EQ(block->Object().Position().y, base);
        base += block->height;
        EXPECT_FLOAT_EQ(block->Object().FindChild("checkpoint")->Position().y, base - 0.3f);
    }
    EXPECT_EQ(base, 52.0f);
    EXPECT_EQ(CountActive<Block>(), 1);

    Place({0, 100});
    Step(10);
    EXPECT_EQ(CountActive<Block>(), 3);
    // Passing the blocks did not retire them; the new checkpoint at height 100, above the last
    // top, does.
    BigBridge::Event::OnHeroGetNewCheckPoint(1, {0, 100, 0});
    Step(10);
    EXPECT_EQ(CountActive<Block>(), 0);
}

TEST_F(SceneBuilderTest, TheSawRowsRetireAsTheHeroLeavesThemBehind) {
    auto& rows = World::Create("rows").Add<BlockPool>();
    rows.mPoolSize = 40;
    rows.mSourceUnit = BlockOfHeight(2);
    auto& saws = World::Create("saws").Add<StaticSawsPool>();
    saws.mPoolSize = 80;
    saws.mSourceUnit = {"saw", [](SceneObject& object) { object.Add<StaticSawsPoolUnit>(); }};
    World::Create("builder").Add<SceneBuilderT2>();
    Step();
    EXPECT_EQ(CountActive<StaticSawsPoolUnit>(), 80);
    Place({0, 29});
    Step(2);
    EXPECT_EQ(CountActive<StaticSawsPoolUnit>(), 60);
}

}  // namespace
}  // namespace brimblet
