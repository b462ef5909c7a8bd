/*
 * Sets moving platforms, a lifting field and a push block into an empty shaft, and checks their
 * paths and what they do to the hero. `AddMover` builds a platform and lets it settle into its
 * motion before a test measures it. Tests with several cases destroy the platform's parent after
 * each one, so that a single shaft serves them all. Where the cause of a death matters, it is read
 * from the captured log.
 */
#include "content/objects/Movers.h"
#include "content/tower/TowerPieces.h"
#include "engine/physics/Body.h"
#include "hero/BigBridge.h"
#include "objects/blocks/FreedomPush.h"
#include "objects/movers/AntiGravityField.h"
#include "objects/movers/Movement.h"
#include "support/LogCapture.h"
#include "support/PlayTest.h"

namespace brimblet {
namespace {

class MoversTest : public test::PlayTest {
protected:
    // The values are used directly as indices into `content::MoverTemplates()`, so their order has
    // to match that list.
    enum Type {
        kPlain,
        kElastic,
        kSpikesOnTop,
        kSpikesBeside,
        kSpikesBeneath,
        kSaw,
        kClockwiseSaw,
        kBareSaw,
        kField
    };

    void SetUp() override { StartInEmptyShaft(); }

    /// Returns the platform, once it has caught up with the round clock.
    static SceneObject& AddMover(Type type, Vec2 start, Vec2 travel) {
        auto& movement = *Spawn(content::MoverTemplates()[type], {{start, 0.0f}}).Get<Movement>();
        movement.Init({travel, 0.0f}, travel.x == 0.0f);
        StepSeconds(1.5f);
        // This is the moving part; callers destroy its parent to remove the whole mover.
        return movement.targetRigid->Object();
    }

    test::LogCapture log;
};

TEST_F(MoversTest, APlatformStaysOnItsTrackAndCarriesTheHeroOutAndBack) {
    for (const Vec2 travel : {Vec2(3, 0), Vec2(0, 3)}) {
        SceneObject& platform = AddMover(kPlain, {-1.5f, 4.0f}, travel);
        Place(Vec2(platform.Position()) + Vec2(0.0f, 0.5f + kHeroClearance));
        float furthest = 0.0f;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            Step();
            // The local position is measured from the track's own start, so one check serves both
            // directions.
            const Vec2 along(platform.GetTransform().LocalPosition());
            furthest = std::max(furthest, Magnitude(along));
            // The cross product is the sideways error times the track's length. With a length of
            // 3, the limit of 0.01 allows about 0.003 off the line.
            ASSERT_NEAR(Cross(along, travel), 0.0f, 0.01f);
            // The hero has to keep its place on top within 0.2, or it is sliding off and not being
            // carried.
            ASSERT_LT(Distance(HeroAt() - Vec2(platform.Position()), {0.0f, 0.5f + kHeroClearance}), 0.2f);
        }
        EXPECT_NEAR(furthest, 2.85f, 0.1f);
        EXPECT_FALSE(TheHero().IsDeath());
        platform.Parent()->Destroy();
    }
}

TEST_F(MoversTest, AnElasticPlatformBouncesTheHeroAndLaunchesOneWhoJumps) {
    // A track of 0.1 keeps the platform all but still, so every height can be measured from one
    // resting level.
    const SceneObject& platform = AddMover(kElastic, {0.0f, 3.0f}, {0.1f, 0.0f});
    const float resting = platform.Position().y + 0.5f + kHeroClearance;
    Place({0.0f, resting + 0.1f});
    EXPECT_NEAR(Apex(1.5f) - resting, 1.05f, 0.15f);
    // Waits for the hero to come down again, since a jump has to start from the platform to get
    // its launch.
    ASSERT_TRUE(StepUntil([&] { return HeroAt().y < resting + 0.1f; }));
    Jump();
    EXPECT_NEAR(Apex(1.0f) - resting, 4.7f, 0.4f);
}

TEST_F(MoversTest, SpikesAndSawsKillOnlyFromTheSidesTheyAreOn) {
    const struct {
        Type type;
        Vec2 side;
        bool deadly;
    } cases[]{{kSpikesOnTop, {0, 1}, true},    {kSpikesOnTop, {1, 0}, false},
              {kSpikesBeside, {1, 0}, true},   {kSpikesBeside, {-1, 0}, true},
              {kSpikesBeside, {0, 1}, false},  {kSpikesBeneath, {0, -1}, true},
              {kSpikesBeneath, {0, 1}, false}, {kSaw, {0, 1}, true},
              {kClockwiseSaw, {0, 1}, true},   {kBareSaw, {0, 1}, true}};
    for (const auto& each : cases) {
        SceneObject& platform = AddMover(each.type, {1.5f, 4.0f}, {0.1f, 0.0f});
        // Drops the reasons logged by earlier cases, which would otherwise be found again below.
        log.infos.clear();
        // `side` points from the platform's centre to the hero: {1, 0} puts it 0.8 to the right.
        Place(Vec2(platform.Position()) + each.side * 0.8f);
        const bool died = StepUntil([] { return TheHero().IsDeath(); }, 4.0f);
        EXPECT_EQ(died, each.deadly) << platform.Path() << " from " << each.side.x << ", " << each.side.y;
        EXPECT_EQ(log.Has("nail | saws"), each.deadly);
        platform.Parent()->Destroy();
        // The platform is gone by now, so the revived hero cannot meet the same spikes.
        if (died) Retry();
        // Keeps the hero clear of x 1.5, where the next platform appears and runs for 1.5 seconds.
        Place({-2.0f, 0.0f});
    }
}

TEST_F(MoversTest, AFieldLiftsTheHeroOutOfItsTop) {
    Spawn(content::MoverTemplates()[kField], {{2.0f, 0.5f, 0.0f}}).Get<AntiGravityField>()->Init({0, 3, 0});
    Place({2.0f, 0.3f});
    EXPECT_GT(Apex(2.0f), 6.0f);
    // At 1.5 to the side of the field the hero has to stay on the floor.
    Place({0.5f, 0.3f});
    StepSeconds(2.0f);
    EXPECT_LT(Apex(1.0f), 0.3f);
}

TEST_F(MoversTest, APushBlockCrossesTheShaftOnTheBeatAndCrushesWithoutPushingThroughAWall) {
    const SceneObject& block =
        Spawn(content::PushBlockTemplate(), {{-2.0f, content::kFloorTop + 0.75f, 0.0f}});
    // Offsets the round time that has already run, so that the waits below count from this moment.
    block.Get<FreedomPush>()->StartDelay = -BigBridge::Value::RoundTime();
    StepSeconds(2.4f);
    EXPECT_EQ(block.Position().x, -2.0f);
    ASSERT_TRUE(StepUntil([] { return TheHero().IsDeath(); }, 1.5f));
    EXPECT_TRUE(log.Has("extrusion"));
    StepSeconds(1.0f);
    EXPECT_NEAR(block.Position().x, 2.05f, 0.2f) << "at the wall, but for the grave behind it";

    // An invulnerable hero is squeezed again and again.
    Retry();
    for (int frame = 0; frame < 20 * 60; ++frame) {
        // Started again in each frame, so that the invulnerability cannot run out during the 20
        // seconds.
        BigBridge::Event::SuperModeStart();
        Step();
        ASSERT_LT(std::abs(HeroAt().x), content::kShaftHalfWidth + 0.25f);
    }
}

}  // namespace
}  // namespace brimblet
