/*
 * Kills, protects and revives the hero, and checks what each event leaves behind: the round state,
 * the death count, the marker, the shield and the position. Every test begins in an empty shaft
 * with a checkpoint already registered, so a revival has a known target. Hit delivers one frame of
 * danger, after which the tests either wait out a pause or call Retry. Several waits sit just
 * before and just after a time limit, so changing a duration in the game means changing them in
 * pairs.
 */
#include "content/tower/TowerPieces.h"
#include "engine/physics/BoxCollider.h"
#include "hero/BigBridge.h"
#include "hero/DoubleLife.h"
#include "hero/GameProcess.h"
#include "objects/checkpoint/HitableBox.h"
#include "progress/Archive.h"
#include "support/LogCapture.h"
#include "support/PlayTest.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::test {
namespace {

namespace Event = BigBridge::Event;
using content::kFloorTop;

class HeroLife : public PlayTest {
protected:
    // Lies off the spot where the first test kills the hero, so that its position alone proves a
    // revival.
    static constexpr Vec3 kCheckPoint{1.0f, 1.5f, 0.0f};

    void SetUp() override {
        StartInEmptyShaft();
        Event::OnHeroGetNewCheckPoint(1, kCheckPoint);
    }

    // The layer is the same for every tag; saws, bullets, fields and boxes are told apart by the
    // tag alone.
    static SceneObject& AddTrigger(Tag tag, Vec2 position, Vec2 size = Vec2(0.5f)) {
        SceneObject& object = World::Create("Trigger", {position, 0.0f}).SetTag(tag).SetLayer(layers::Nail);
        object.Add<BoxCollider>(size).SetTrigger(true);
        return object;
    }

    /// A saw touches the hero for a frame.
    static void Hit() {
        // The step between creation and removal is needed for the contact to be noticed. Removing
        // the saw afterwards keeps it from striking again in later frames.
        SceneObject& saw = AddTrigger(tags::Saws, HeroAt());
        Step();
        saw.Destroy();
    }

    static std::ptrdiff_t Markers() {
        const auto& roots = World::Roots();
        return std::count_if(roots.begin(), roots.end(), [](auto* root) { return root->Name() == "RIP"; });
    }
};

TEST_F(HeroLife, DiesOncePausesAndRevivesAtTheCheckpointByAnyTouch) {
    const LogCapture log;
    AddTrigger(tags::Bullet, {-1, 0});
    // Shares its place with the bullet, so both reach the hero together and could each report a
    // death.
    AddTrigger(tags::Saws, {-1, 0});
    Down(Pad::Left);
    ASSERT_TRUE(StepUntil([] { return TheHero().IsDeath(); }, 1.0f));
    EXPECT_EQ(Markers(), 1);
    // Two different truth values mean that exactly one of the two reasons was logged.
    EXPECT_NE(log.Has("bullet"), log.Has("nail | saws"));
    EXPECT_FALSE(TheHero().FaceMeshObject->IsActive());

    const Vec2 grave = HeroAt();
    // Brackets the pause: still dead after 17 frames, alive again by the 19th. Left was never
    // released, and that held finger counts as the retry.
    Step(17);
    EXPECT_EQ(BigBridge::Value::RoundMainState(), GameProcess::kHeroDead);
    EXPECT_EQ(HeroAt(), grave);
    Step(2);
    EXPECT_FALSE(TheHero().IsDeath()) << "the finger that is still down retries";
    EXPECT_EQ(BigBridge::Value::RoundMainState(), GameProcess::kPlaying);
    EXPECT_LT(Distance(HeroAt(), Vec2(kCheckPoint)), 0.1f);
    EXPECT_TRUE(TheHero().FaceMeshObject->IsActive());
}

TEST_F(HeroLife, NothingReachesADeadHero) {
    Hit();
    Event::GetDoubleLife();
    AddTrigger(tags::Saws, HeroAt());
    // Leaves a gap of 0.3 above the floor, well under the 0.47 that crushes a living hero in the
    // crushing test.
    AddBlock({-1, kFloorTop + 0.3f}, {1, 1});
    StepSeconds(1);
    EXPECT_EQ(GameProcess::Ins->DeathCountInSingleLevel(), 1);
    EXPECT_TRUE(Event::isDoubleLife);
    EXPECT_TRUE(BigBridge::State::ReadyForRetry());
}

TEST_F(HeroLife, WhileTheGameIsStoppedThePauseWaitsAndTouchesDoNothing) {
    Hit();
    Clock::SetTimeScale(0);
    // A whole second of frames would outlast the pause if it ran on unscaled time.
    StepSeconds(1);
    EXPECT_FALSE(BigBridge::State::ReadyForRetry());
    Clock::SetTimeScale(1);
    StepSeconds(0.4f);
    Clock::SetTimeScale(0);
    // The pause is over by now, so only the stopped clock can keep this touch from reviving the
    // hero.
    Jump();
    EXPECT_TRUE(TheHero().IsDeath());
    Clock::SetTimeScale(1);
    Retry();
    EXPECT_FALSE(TheHero().IsDeath());
}

TEST_F(HeroLife, IsCrushedOnlyInAGapNarrowerThanItself) {
    const LogCapture log;
    SceneObject& ceiling = AddBlock({-1, kFloorTop + 0.49f}, {1, 2});
    StepSeconds(0.5f);
    EXPECT_FALSE(TheHero().IsDeath());
    // Narrows the gap from 0.49 to 0.47, which puts the hero's own size between the two.
    ceiling.GetTransform().SetPosition(ceiling.Position() - Vec3{0, 0.02f, 0});
    Step(3);
    EXPECT_TRUE(TheHero().IsDeath());
    EXPECT_TRUE(log.Has("extrusion"));

    // The ceiling reaches to x 1 and y 2 and would overlap the hero on its return to the
    // checkpoint at (1, 1.5).
    ceiling.Destroy();
    Retry();
    // The same test sideways: from 2.53 to a wall at 3 the gap is 0.47, and 2.765 is its middle.
    AddBlock({2, 3}, {2.53f, 9});
    Place({2.765f, 8});
    Step(3);
    EXPECT_TRUE(TheHero().IsDeath());
}

TEST_F(HeroLife, AShieldAbsorbsOneDeathAndGivesThreeSecondsOfSafety) {
    Event::GetDoubleLife();
    Step();
    // A Handle turns false once its object is gone, so the shield's end can be checked without
    // touching a dead object.
    const Handle<DoubleLife> shield = Find<DoubleLife>();
    EXPECT_TRUE(Archive::IsDoubleLife());

    Hit();
    EXPECT_FALSE(Archive::IsDoubleLife());
    EXPECT_EQ(shield->Object().Parent(), nullptr);
    EXPECT_TRUE(StepUntil([] { return !TheHero().FaceMeshObject->IsActive(); }, 0.15f)) << "it blinks";
    // Together with at most 0.15 seconds of waiting for the blink this stays below 3 seconds, so
    // the next hit must do no harm. The further 0.3 seconds below pass the limit.
    StepSeconds(2.7f);
    EXPECT_FALSE(shield);
    Hit();
    EXPECT_FALSE(TheHero().IsDeath());
    EXPECT_EQ(GameProcess::Ins->DeathCountInSingleLevel(), 0);

    StepSeconds(0.3f);
    EXPECT_TRUE(TheHero().FaceMeshObject->IsActive());
    Hit();
    EXPECT_TRUE(TheHero().IsDeath());
}

TEST_F(HeroLife, AStarGivesTenSecondsOfSafetyAndHigherJumpsAndSparesTheShield) {
    Event::GetDoubleLife();
    const Handle<SceneObject> star = Spawn(content::SuperStarTemplate(), {{1, 0, 0}});
    Down(Pad::Right);
    ASSERT_TRUE(StepUntil([&star] { return !star; }, 1.0f));
    Up(Pad::Right);
    Step();
    const float ground = HeroAt().y;
    Jump();
    // An ordinary jump from the ground rises about 1.4.
    EXPECT_NEAR(Apex(1.0f) - ground, 1.85f, 0.05f);
    EXPECT_TRUE(Find("Hero/SuperModePrefab").IsActive());

    // With the second spent in Apex this makes about 9.8 seconds, just inside the star's ten; the
    // 0.2 that follow go past them. The first hit must therefore spare the shield and the second
    // spend it.
    StepSeconds(8.8f);
    Hit();
    EXPECT_TRUE(Event::isDoubleLife);
    StepSeconds(0.2f);
    EXPECT_FALSE(Find("Hero/SuperModePrefab").IsActive());
    Hit();
    EXPECT_FALSE(Event::isDoubleLife);
}

TEST_F(HeroLife, AFieldLiftsUntilItIsLeftAlsoAfterARevivalInside) {
    AddTrigger(tags::AntiGravityField, {1, 2}, {1, 4});
    // The fields span heights 0 to 4 and 1 to 7. Where they overlap the hero is in both at once,
    // and leaving the lower one must not end the lift.
    AddTrigger(tags::AntiGravityField, {1, 4}, {1, 6});
    Place({1, 0.3f});
    Step(5);
    Hit();
    // The checkpoint lies inside both fields, so the hero comes back to life within them instead
    // of entering from outside.
    Retry();
    EXPECT_TRUE(StepUntil([] { return HeroAt().y > 4; }, 1.0f));
    // Moved out sideways in one go; a field still counted as entered would keep the hero from
    // falling.
    Place({-2, 4});
    StepSeconds(3);
    EXPECT_LT(HeroAt().y, 0.1f);
}

TEST_F(HeroLife, BouncesOffABoxThatItSetsOff) {
    struct Box : HitableBox {
        int hits = 0;
        void TriggerByHero() override { ++hits; }
    };
    const auto& box = AddTrigger(tags::UITrigger, {0, 1}).Add<Box>();
    Place({0, 2});
    ASSERT_TRUE(StepUntil([&box] { return box.hits == 1; }, 1.0f));
    // Higher than the 2 from which it was dropped, so the box must have added speed.
    EXPECT_GT(Apex(0.5f), 2.3f);
}

TEST_F(HeroLife, ANewSkinKeepsTheDeathWithoutASecondMarkerAndIsWornNextTime) {
    Hit();
    const Vec2 grave = HeroAt();
    // Held as a Handle because ChangeSkin replaces the Hero object, and the old one should be gone
    // a few frames later.
    const Handle<Hero> old = Hero::Ins;
    const Hero& changed = TheHero().ChangeSkin(15);
    Step(5);
    EXPECT_FALSE(old);
    EXPECT_EQ(&TheHero(), &changed);
    EXPECT_TRUE(changed.IsDeath());
    EXPECT_EQ(HeroAt(), grave);
    EXPECT_EQ(Markers(), 1);

    // Starting the scene anew shows that the skin outlives the hero that put it on.
    StartGame();
    EXPECT_EQ(World::FindAll<Hero>().size(), 1U);
    EXPECT_TRUE(Find("Hero/Mesh/Ornament").IsActive());
}

TEST_F(HeroLife, APortalLiftsAndRevivesButNeverLowers) {
    // A floor for the hero to land on after the lift; without it the height checks below would
    // fail as it dropped.
    AddBlock({-3, 9}, {3, 10});
    Hit();
    TheHero().PortalTo({0, 11, 0});
    // The lift revives the hero between 0.35 and 0.45 seconds after the call.
    StepSeconds(0.35f);
    EXPECT_TRUE(TheHero().IsDeath());
    StepSeconds(0.1f);
    EXPECT_FALSE(TheHero().IsDeath());
    EXPECT_GT(HeroAt().y, 10.9f);

    TheHero().PortalTo({0, 2, 0});
    StepSeconds(1.1f);
    EXPECT_GT(HeroAt().y, 10);
    EXPECT_FALSE(Find("Hero/heroPortal").IsActive());
}

TEST_F(HeroLife, LeavingTheTutorialJustAfterADeathLeavesTheRoundPlaying) {
    Event::SetTutorialMode(true);
    EXPECT_EQ(HeroAt(), Vec2(-100, 0));
    Hit();
    Event::SetTutorialMode(false);
    EXPECT_EQ(HeroAt(), Vec2(kCheckPoint));
    // Longer than the pause after a death, so anything left over from the death in the tutorial
    // would have shown itself by now.
    StepSeconds(0.5f);
    EXPECT_FALSE(TheHero().IsDeath());
    EXPECT_EQ(BigBridge::Value::RoundMainState(), GameProcess::kPlaying);
}

}  // namespace
}  // namespace brimblet::test
