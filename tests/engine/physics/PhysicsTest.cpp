/*
 * Runs small scenes through whole frames and checks what bodies, colliders and rays report. Box
 * and Ball build the objects, Step advances the world, and a Recorder on the moving object logs
 * its contacts in order. NamesHit asks the physics directly, so it also works between frames.
 * Expected speeds and distances rest on a frame of a sixtieth of a second.
 */
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer kOtherLayer{3};

// Collects the contact calls as text, so that a test can compare their order and number in one go.
// Stays are merely counted, since they come again while an overlap lasts.
struct Recorder : Behaviour {
    std::vector<std::string> calls;
    Vec2 gapAtCollision{0.0f};
    int stays = 0;

    void OnCollisionBegin(const Contact& contact) override {
        calls.push_back("hit " + contact.other.Name());
        // Both positions come from the contact and not from the objects, which may have moved on
        // by the time of the call.
        gapAtCollision = contact.position - contact.otherPosition;
    }
    void OnTriggerBegin(const Contact& contact) override { calls.push_back("enter " + contact.other.Name()); }
    void OnTriggerStay(const Contact& /*contact*/) override { ++stays; }
    void OnTriggerEnd(const Contact& contact) override { calls.push_back("leave " + contact.other.Name()); }
};

void Step(int frames) {
    while (frames-- > 0) World::RunFrame();
}

BoxCollider& Box(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
    return World::Create(name, position).Add<BoxCollider>(size);
}

// Without settings the ball floats, so it moves just as a test tells it to. Passing {} brings back
// the default settings, under which it falls.
Body& Ball(Vec3 position, const BodySettings& settings = {.gravityScale = 0}) {
    SceneObject& ball = World::Create("ball", position);
    ball.Add<CircleCollider>(0.25f);
    return ball.Add<Body>(settings);
}

// The size of the buffer limits the result: with room for 2, the two nearest hits are returned.
std::vector<std::string> NamesHit(const Ray& ray, std::size_t room = 4) {
    std::vector<RayHit> hits(room);
    std::vector<std::string> names;
    for (const RayHit& hit : Physics::CastRay(ray, hits)) names.push_back(hit.object->Name());
    return names;
}

TEST(Physics, ABodyFallsOnToAScaledFloorAndKeepsItsDepth) {
    // Scaling the unit box makes its top 1 high and its half width 5, so the ball at x = 3 lands
    // on it and rests at 1 + 0.25. Their different depths do not keep them apart.
    Box("floor", {0, 0, 0}).Object().GetTransform().SetLocalScale({10, 2, 1});
    SceneObject& ball = Ball({3, 3, 7}, {}).Object();
    const auto& recorder = ball.Add<Recorder>();
    Step(120);
    EXPECT_NEAR(ball.Position().y, 1.25f, 0.02f);
    EXPECT_EQ(ball.Position().z, 7);
    EXPECT_THAT(recorder.calls, ElementsAre("hit floor"));
}

TEST(Physics, RaysGiveTheNearestHitsInOrderAndHitWhatTheyStartIn) {
    Box("far", {6, 0, 0});
    Box("around", {0, 0, 0});
    Box("trigger", {2, 0, 0}).SetTrigger(true);
    Box("other", {4, 0, 0}).Object().SetLayer(kOtherLayer);

    EXPECT_THAT(NamesHit({.direction = {3, 0}}), ElementsAre("around", "other", "far"));
    EXPECT_THAT(NamesHit({.direction = {1, 0}, .seesTriggers = true}, 2), ElementsAre("around", "trigger"));
    // The near side of "far" is at 5.5, beyond the length of 5, while that of "other" is at 3.5.
    // "trigger" is passed over unless the ray asks for triggers.
    EXPECT_THAT(NamesHit({.direction = {1, 0}, .length = 5}), ElementsAre("around", "other"));
    EXPECT_THAT(NamesHit({.direction = {0, 0}}), IsEmpty());

    std::array<RayHit, 1> hit;
    ASSERT_EQ(Physics::CastRay({.direction = {1, 0}, .layers = MaskOf(kOtherLayer)}, hit).size(), 1U);
    EXPECT_NEAR(hit[0].point.x, 3.5f, 1e-3f);
    EXPECT_EQ(hit[0].normal, Vec2(-1, 0));
}

TEST(Physics, RaysSeeMovesSwitchesAndDestructionWithoutAStep) {
    const Ray up{.origin = {5, 0}, .direction = {0, 1}};
    BoxCollider& box = Box("box", {0, 2, 0});
    Body& ball = Ball({0, 4, 0});
    EXPECT_THAT(NamesHit(up), IsEmpty());
    // No frame runs between these moves and the next ray, so the query itself must pick up changed
    // transforms.
    box.Object().GetTransform().SetPosition({5, 2, 0});
    ball.Object().GetTransform().SetPosition({5, 4, 0});
    EXPECT_THAT(NamesHit(up), ElementsAre("box", "ball"));

    ball.SetEnabled(false);
    // A scale of zero leaves the box no area to hit, and the collider must come back when the
    // scale does.
    box.Object().GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_THAT(NamesHit(up), IsEmpty());
    ball.SetEnabled(true);
    box.Object().GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_THAT(NamesHit(up), ElementsAre("box", "ball"));

    ball.Object().Destroy();
    Step(1);
    EXPECT_THAT(NamesHit(up), ElementsAre("box"));
}

TEST(Physics, AnObjectWithTwoTriggersIsEnteredAndLeftOnce) {
    // Both colliders sit on one object, and their overlaps with the ball start and end at
    // different times. Enter must come with the first and leave with the last.
    SceneObject& spikes = Box("spikes", {0, 0, 0}).SetTrigger(true).Object();
    spikes.Add<PolygonCollider>(std::vector<Vec2>{{-1, 0}, {1, 0}, {0, 1}}).SetTrigger(true);
    Body& ball = Ball({-2, 0.2f, 0}).SetVelocity({4, 0});
    const auto& recorder = ball.Object().Add<Recorder>();
    Step(60);
    EXPECT_THAT(recorder.calls, ElementsAre("enter spikes", "leave spikes"));
    // The ball overlaps the triangle from about x = -1.15 to 1.15, which at 4 units a second takes
    // some 34 frames.
    EXPECT_GT(recorder.stays, 20);
    EXPECT_EQ(ball.Velocity(), Vec2(4, 0));
}

TEST(Physics, ATriggerIsLeftByATeleportOrASwitchAndEnteredAgain) {
    Box("field", {0, 0, 0}).SetTrigger(true);
    SceneObject& ball = Ball({0, 0, 0}).Object();
    const auto& recorder = ball.Add<Recorder>();
    Step(2);
    // Off and on again within one frame gap still counts as leaving and entering, although the
    // ball never moved.
    ball.Get<Collider>()->SetEnabled(false);
    ball.Get<Collider>()->SetEnabled(true);
    Step(2);
    ball.GetTransform().SetPosition({50, 0, 0});
    Step(1);
    EXPECT_THAT(recorder.calls, ElementsAre("enter field", "leave field", "enter field", "leave field"));
}

TEST(Physics, AChildColliderRidesOnItsBodyFollowsItsOwnTransformAndReportsToTheBody) {
    SceneObject& carrier = World::Create("carrier");
    carrier.Add<Body>(BodySettings{.gravityScale = 0}).SetVelocity({1, 0});
    const auto& recorder = carrier.Add<Recorder>();
    SceneObject& saw = carrier.AddChild("saw", {0, 2, 0});
    saw.Add<CircleCollider>(0.2f).SetTrigger(true);
    Box("post", {1, -2, 0});
    Step(60);
    // After 60 frames at speed 1 the carrier is at x = 1, so the saw must have ridden along to (1,
    // 2), where this ray passes.
    EXPECT_THAT(NamesHit({{1, 1}, {0, 1}, 5, kAllLayers, true}), ElementsAre("saw"));

    // The first move puts the saw into the post and the next two shift it within the post. Moving
    // a child's collider must not end and restart the overlap, so the carrier hears of one entry.
    for (const float y : {-2.0f, -2.1f, -1.9f}) {
        saw.GetTransform().SetLocalPosition({0, y, 0});
        Step(2);
    }
    EXPECT_THAT(recorder.calls, ElementsAre("enter post"));
}

TEST(Physics, AFrozenAxisHoldsAgainstForcesButNotAgainstTheTransform) {
    Body& body = Ball({0, 5, 0}, {.mass = 200, .frozen = {.y = true}});
    body.Object().Add<ConstantForce>().force = {2000, 500};
    Step(60);
    // 2000 / 200 gives 10 units a second after one second. The upward force and gravity leave y
    // untouched.
    EXPECT_NEAR(body.Velocity().x, 10, 1e-3f);
    EXPECT_EQ(body.Velocity().y, 0);
    EXPECT_NEAR(body.Object().Position().y, 5, 1e-4f);

    body.Object().GetTransform().SetPosition({0, 9, 0});
    Step(10);
    EXPECT_NEAR(body.Object().Position().y, 9, 1e-4f);

    // A pooled shot is aimed first and has its axes changed afterwards.
    body.SetVelocity({0, 3}).SetFrozen({.x = true});
    // The new set of axes replaces the old one, so y is free again. The speed of 3 was given while
    // y was still frozen and must not have been lost.
    EXPECT_EQ(body.Velocity(), Vec2(0, 3));
}

TEST(Physics, AKinematicBodyIgnoresGravityAndGetsItsMassBack) {
    Body& body = Ball({0, 0, 0}, {.mass = 4}).SetKinematic(true);
    Step(10);
    EXPECT_EQ(body.Object().Position(), Vec3(0));
    body.SetKinematic(false).AddForce({240, 0});
    Step(1);
    // 240 / 4 over a sixtieth of a second is 1; any mass other than the original 4 would give
    // another speed.
    EXPECT_NEAR(body.Velocity().x, 1, 1e-4f);
    EXPECT_LT(body.Velocity().y, 0);
}

TEST(Physics, AFastHitReportsWhereTheTwoWereWhenTheyMet) {
    Ball({0, 0, 0});
    // At 0.4 units a frame the ball is at height 0.5, not yet touching, and then at 0.1. With
    // radii adding up to 0.5 and a sideways offset of 0.2, they really meet at sqrt(0.25 - 0.04),
    // about 0.46, which lies between two frames.
    Body& fast = Ball({0.2f, 2.1f, 0}, {.gravityScale = 0, .bullet = true}).SetVelocity({0, -24});
    const auto& recorder = fast.Object().Add<Recorder>();
    Step(10);
    EXPECT_THAT(recorder.calls, ElementsAre("hit ball"));
    EXPECT_NEAR(recorder.gapAtCollision.x, 0.2f, 0.01f);
    EXPECT_NEAR(recorder.gapAtCollision.y, 0.45f, 0.02f);
}

TEST(Physics, OnlyLayersThatMeetCollide) {
    Physics::SeparateAllLayers();
    // The default layer may now meet kOtherLayer but not itself, so the first ball falls through a
    // floor of its own layer.
    Physics::LetLayersMeet(kOtherLayer, MaskOf(Layer::Default));
    Box("floor", {0, 0, 0}, {10, 1});
    const SceneObject& through = Ball({-2, 1, 0}, {}).Object();
    const SceneObject& stopped = Ball({2, 1, 0}, {}).Object().SetLayer(kOtherLayer);
    Step(60);
    EXPECT_LT(through.Position().y, -1);
    EXPECT_GT(stopped.Position().y, 0.7f);
}

}  // namespace
}  // namespace engine
