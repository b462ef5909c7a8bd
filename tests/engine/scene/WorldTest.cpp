/*
 * Drives the world frame by frame and checks in what order objects wake, start, step and go, and
 * how handles, timed calls, routines, lookups and transforms behave meanwhile. Probe logs its
 * calls into one global list, which a test takes and compares with the expected sequence. World
 * and Clock are reached through static calls, so scenes, objects and the time scale are shared
 * state, not members of a fixture.
 */
#include <gmock/gmock.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entries that a test does not take are still here at the next check.
std::vector<std::string> gCalls;

/// The calls since the last time they were taken.
std::vector<std::string> TakeCalls() {
    return std::exchange(gCalls, {});
}

// Logs a call as name, value and call, so "a1 wake" is object "a" with value "1". The value is
// read at the moment of the call, which shows how much set-up code had run by then.
class Probe : public Behaviour {
public:
    std::string value;
    std::function<void()> onFrame;

    void Ring() { Note("ring"); }
    void Knock() { Note("knock"); }

private:
    void Note(const char* call) const { gCalls.push_back(Object().Name() + value + " " + call); }
    void OnWake() override { Note("wake"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::RunFrame();
}

TEST(World, ASceneWakesThenRunsItsHookThenStartsAndTheOldOneGoesFirst) {
    World::RegisterScene("One", [] {
        // The value is set after Add returns, so "a1 wake" holds only if waking waits for the
        // whole builder.
        World::Create("a").Add<Probe>().value = "1";
        World::Create("kept").Add<Probe>().Object().KeepAcrossLoads();
        World::Create("off").SetActive(false).Add<Probe>();
    });
    World::RegisterScene("Two", [] { World::Create("b").Add<Probe>(); });

    World::LoadSceneNow("One", [] { gCalls.emplace_back("hook"); });
    EXPECT_THAT(TakeCalls(), ElementsAre("a1 wake", "kept wake", "hook", "a1 start", "kept start"));

    World::LoadScene("Two");
    // Asking twice must load once, and not before a frame runs. "kept" survives the load, and
    // "off" never woke, so no destroy is expected from it.
    World::LoadScene("Two");
    EXPECT_EQ(World::SceneName(), "One");
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a1 destroy", "b wake", "b start"));
    EXPECT_EQ(World::ObjectCount(), 2U);
    EXPECT_THROW(World::LoadScene("Three"), std::runtime_error);
}

TEST(World, ASpawnWakesAtOnceAndStartsAfterItsCreatorsSetUpEvenWhileTimeIsStopped) {
    Clock::SetTimeScale(0.0f);
    // The template sets "1" and the object wakes inside Spawn; "2" is set before the first frame,
    // which starts it.
    auto& spawned = Spawn({"t", [](SceneObject& object) { object.Add<Probe>().value = "1"; }});
    spawned.Get<Probe>()->value = "2";
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("t1 wake", "t2 start"));
}

TEST(World, BehavioursStepInTheOrderOfCreationHoweverLateTheyStart) {
    std::string order;
    auto& first = World::Create("first").SetActive(false);
    first.Add<Probe>().onFrame = [&] { order += '1'; };
    World::Create("second").Add<Probe>().onFrame = [&] { order += '2'; };
    RunFrames(1);
    first.SetActive(true);
    RunFrames(1);
    // The first frame steps only the second object, giving "2"; the next adds "12". Stepping in
    // order of start would give "221".
    EXPECT_EQ(order, "212");
}

TEST(World, HandlesHoldUntilTheEndOfTheFrameAndNeverSeeASuccessor) {
    auto& parent = World::Create("parent");
    const Handle<Probe> child = parent.AddChild("child").Add<Probe>();
    Signal<> signal;
    signal.Connect(*child, &Probe::Ring);
    parent.Destroy();
    EXPECT_TRUE(child && child->Object().IsDoomed());

    RunFrames(1);
    // New probes may take over the place of the destroyed one, and neither handle nor signal may
    // mistake them for it.
    for (int i = 0; i < 4; ++i) World::Create("successor").Add<Probe>();
    TakeCalls();
    signal.Emit();
    EXPECT_FALSE(child);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THROW(child->Ring(), std::logic_error);
}

TEST(World, ATimedCallRunsOnGameTimeOnAnInactiveObjectAndDiesWithIt) {
    auto& probe = World::Create("p").Add<Probe>();
    probe.Object().SetActive(false);
    probe.After(0.3f, &Probe::Ring);
    probe.After(0.1f, &Probe::Knock);
    probe.After(1.0f, &Probe::Ring);
    probe.CancelTimedCall(&Probe::Knock);
    TakeCalls();

    // The 0.3 seconds take 18 frames of a sixtieth of a second: 17 pass here, the stopped ones do
    // not count, and the next one rings.
    RunFrames(17);
    Clock::SetTimeScale(0.0f);
    RunFrames(100);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Clock::SetTimeScale(1.0f);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("p ring"));

    probe.Object().Destroy();
    // The call due at 1.0 would fall within these frames if it outlived its object.
    RunFrames(60);
    EXPECT_THAT(TakeCalls(), ElementsAre("p destroy"));
}

TEST(World, ARoutineResumesEachFrameUntilItIsDone) {
    int steps = 0;
    World::Create("p").Add<Probe>().StartRoutine([&] { return ++steps == 3; });
    RunFrames(10);
    EXPECT_EQ(steps, 3);
}

TEST(World, ToolsFindObjectsByPathAndComponentsByBaseClass) {
    auto& leaf = World::Create("a").AddChild("b").AddChild("b c");
    EXPECT_EQ(World::Find("a/b/b c"), &leaf);
    EXPECT_EQ(World::Find("a/b/b"), nullptr);
    EXPECT_TRUE(IsOrDerivesFrom(typeid(Probe), "Component"));
    EXPECT_FALSE(IsOrDerivesFrom(typeid(Probe), "Transform"));
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Transform, ChildrenFollowATurnedAndScaledParentAndKeepTheirPlaceWhenAdopted) {
    auto& parent = World::Create("parent", {1, 2, 0});
    Transform& child = parent.AddChild("child", {1, 0, 0}).GetTransform();
    ExpectNear(child.Position(), {2, 2, 0});
    parent.GetTransform().SetLocalAngles({0, 0, -270}).SetLocalScale(Vec3(2.0f));
    EXPECT_EQ(parent.GetTransform().LocalAngles().z, 90.0f);
    // The offset (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to (0, 2, 0) and is added to
    // the parent's (1, 2, 0).
    ExpectNear(child.Position(), {1, 4, 0});

    Transform& orphan = World::Create("orphan", {5, 5, 1}).GetTransform();
    orphan.SetAngles({20, 130, 40});
    // Adoption keeps the pose in the world, so under a parent scaled by 2 the local scale has to
    // become 0.5.
    orphan.Object().SetParent(&parent);
    ExpectNear(orphan.Position(), {5, 5, 1});
    ExpectNear(orphan.Angles(), {20, 130, 40});
    ExpectNear(orphan.Scale(), Vec3(1.0f));
    ExpectNear(orphan.PointToLocal(orphan.PointToWorld({1, 2, 3})), {1, 2, 3});
}

}  // namespace
}  // namespace engine
