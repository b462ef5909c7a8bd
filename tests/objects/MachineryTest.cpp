/*
 * Exercises switches, gates, launchers, crushers, movers, guns and rotors in small set-ups inside
 * an empty shaft. A typical test wires a switch or launcher to its targets, moves the hero onto or
 * off the switch with StandAt, or calls OnOpen and OnClose directly, and then steps time to the
 * moments on either side of an expected change. Gates serve as the visible end of a chain, since
 * an open gate is one whose collider is off. The timings assume 60 frames a second.
 */
#include "content/objects/ProjectileTemplates.h"
#include "content/objects/ShooterTemplates.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "hero/BigBridge.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/DepthSwitches.h"
#include "objects/blocks/LockRigid.h"
#include "objects/blocks/OneTwoPush.h"
#include "objects/blocks/Rigid.h"
#include "objects/movers/MovementComponent.h"
#include "objects/movers/MovementPool.h"
#include "objects/movers/Rotators.h"
#include "objects/movers/SwitchableMovement.h"
#include "objects/projectiles/SawsBullet.h"
#include "objects/shooters/Gun.h"
#include "objects/switches/Launchers.h"
#include "objects/switches/Switches.h"
#include "support/PlayTest.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

// The parts that only hand-built levels use, in small set-ups of their own.
namespace brimblet {
namespace {

class MachineryTest : public test::PlayTest {
protected:
    // The two places are 2 units apart, far enough that standing at one never presses a switch at
    // the other.
    static constexpr Vec2 kOnSwitch{2.0f, 0.0f};
    static constexpr Vec2 kOffSwitch{0.0f, 0.0f};

    void SetUp() override { StartInEmptyShaft(); }

    static Transform& Point(Vec3 position = {}) { return World::Create("point", position).GetTransform(); }

    template <class Kind>
    static Kind& AddSwitch(Switchable& target) {
        // The box is a trigger, so the hero can stand inside the switch rather than on top of it.
        SceneObject& object = World::Create("switch", {kOnSwitch, 0.0f}).SetLayer(layers::Pickup);
        object.Add<BoxCollider>().SetTrigger(true);
        auto& added = object.Add<Kind>();
        added.targetArray = {target};
        return added;
    }

    // Every gate fills the same square, away from both standing places, so that its collider does
    // not get in the hero's way.
    static LockRigid& AddGate() { return AddBlock({-3, 3}, {-2, 4}).Add<LockRigid>(); }
    static bool IsOpen(const LockRigid& gate) { return !gate.mBoxCollider2D()->Enabled(); }

    static void StandAt(Vec2 position, float seconds = 0.1f) {
        Place(position);
        StepSeconds(seconds);
    }
};

TEST_F(MachineryTest, ASwitchDrivesAChainThatKeepsItsDelay) {
    LockRigid& far = AddGate();
    LockRigid& near = AddGate();
    near.targetArray = {far};
    near.DelayTime = 1.0f;
    auto& cube = AddSwitch<CubeSwitch>(near);
    cube.SwitchOpenBody = Point().Object();
    cube.SwitchCloseBody = Point().Object();

    // The press at 0 opens the near gate at once and the far one at 1.0. Leaving at 0.5 closes the
    // near gate at once and the far one at 1.5. The checks fall at 0.5, 1.2 and 1.7, so at 1.2 the
    // near gate is shut while the far one is open.
    StandAt(kOnSwitch, 0.5f);
    EXPECT_TRUE(IsOpen(near) && !IsOpen(far) && !cube.SwitchCloseBody->ActiveSelf());
    StandAt(kOffSwitch, 0.7f);
    EXPECT_TRUE(!IsOpen(near) && IsOpen(far) && !cube.SwitchOpenBody->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen(far));
}

TEST_F(MachineryTest, AOnceSwitchStaysOpenUntilItIsArmedAgain) {
    LockRigid& gate = AddGate();
    auto& once = AddSwitch<OnceSwitch>(gate);
    auto& reset = World::Create("reset").Add<OneSwitchReset>();
    reset.mOnceSwitchArray = {once};
    // The result is taken after the hero has left, so it shows whether the gate stays open without
    // anyone on the switch.
    const auto press = [&] {
        StandAt(kOnSwitch);
        StandAt(kOffSwitch);
        return IsOpen(gate);
    };

    EXPECT_TRUE(press());
    // The gate is shut behind the switch's back. The next press leaves it shut, which shows that
    // the switch is spent and not merely holding an open gate.
    gate.OnClose();
    EXPECT_FALSE(press());
    reset.OnOpen();
    EXPECT_TRUE(press());
    // Resetting does two things: it closes the target and arms the switch again, as the next press
    // shows.
    OnceSwitch::ResetAll();
    EXPECT_FALSE(IsOpen(gate));
    EXPECT_TRUE(press());
}

TEST_F(MachineryTest, ATimeSwitchClosesItsDelayAfterTheHeroLeft) {
    LockRigid& gate = AddGate();
    auto& timed = AddSwitch<TimeSwitch>(gate);
    timed.buttonBody = {Point(), Point()};
    timed.anchor = {Point({0, 1, 0}), Point()};
    // The hero stands longer than the delay of two seconds, so a count that began at the press
    // would have run out by the time it leaves.
    StandAt(kOnSwitch, 3.0f);
    StandAt(kOffSwitch, 1.9f);
    EXPECT_TRUE(IsOpen(gate));
    // The button moves from the second anchor at 0 to the first at 1 over the two seconds, and 1.9
    // / 2 is 0.95.
    EXPECT_NEAR(timed.buttonBody[1]->Position().y, 0.95f, 0.02f);
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOpen(gate));
}

TEST_F(MachineryTest, ALauncherStartsItsCrusherAtOnceAndItsMoverHalfASecondLater) {
    auto& crusher = World::Create("crusher").Add<OneTwoPush>();
    // The way is 4 long at an acceleration of 8. After half a second the crusher is at 8 * 0.25 /
    // 2 = 1 with a speed of 4, and it arrives after one second.
    crusher.nodeArray = {Point({0, 5, 0}), Point({4, 5, 0})};
    crusher.target = Point();
    crusher.acc = 8.0f;
    crusher.interval = 0.5f;
    crusher.speedOutput = crusher.Object().Add<ConveyorBelts>();
    auto& mover = World::Create("mover").Add<MovementComponent>();
    mover.nodeArray = {Point(), Point()};
    mover.target = Point();
    // Without gravity the body moves only when the mover drives it, so a height of 0 proves that
    // it has not started.
    mover.target->Object().Add<Body>(BodySettings{.damping = 2.0f, .gravityScale = 0.0f});
    mover.InitWithRandomMapData({0, 3, 0});
    auto& launcher = World::Create("launcher").Add<OnceLauncher>();
    launcher.mPushArray = {crusher};
    launcher.mMovementArray = {mover};

    launcher.OnOpen();
    Step(30);
    EXPECT_NEAR(crusher.target->Position().x, 1.0f, 0.01f);
    EXPECT_NEAR(crusher.speedOutput->Speed.x, 4.0f, 0.01f);
    EXPECT_NEAR(mover.target->Position().y, 0.0f, 1e-4f);
    // At 1.25 seconds the crusher is in its rest, which lasts from 1.0 to 1.5, so its speed output
    // must be back at 0.
    Step(45);
    EXPECT_EQ(crusher.target->Position().x, 4.0f);
    EXPECT_EQ(crusher.speedOutput->Speed.x, 0.0f);
    // At 2.0 seconds it has been on its way back for half a second, which gives the same speed
    // with the opposite sign.
    Step(45);
    EXPECT_NEAR(crusher.speedOutput->Speed.x, -4.0f, 0.01f);
    EXPECT_GT(mover.target->Position().y, 0.1f);
}

TEST_F(MachineryTest, AGunThatASwitchReleasesFiresAWholeCycleLater) {
    Gun& gun = *Spawn(content::GunTemplates()[0], {{-3, 4, 0}}).Get<Gun>();
    gun.StartDelay = 0.0f;
    // The long switch delay holds the gun back. With a start delay of 0 it would otherwise fire
    // during the first wait, which is longer than its interval.
    gun.SetSwitchDelayTime(1000.0f);
    auto& launcher = World::Create("launcher").Add<OnceLauncher2>();
    launcher.mGunArray = {gun};
    AddSwitch<Switch>(launcher);

    StandAt(kOffSwitch, gun.Interval + 1.0f);
    // The release starts a new cycle: nothing has been fired just short of one interval, and a
    // bullet exists just after it.
    StandAt(kOnSwitch, gun.Interval - 0.1f);
    EXPECT_EQ(World::FindFirst<SawsBullet>(), nullptr);
    StepSeconds(0.2f);
    EXPECT_NE(World::FindFirst<SawsBullet>(), nullptr);
}

TEST_F(MachineryTest, ABlockIsSolidUpToItsOwnDepth) {
    auto& block = AddBlock({-3, 3}, {-2, 4}).Add<ColliderAutoHS>();
    block.z = 1.0f;
    // The limit belongs to the solid side: a depth equal to the block's z is solid, and 1.1 is
    // already beyond it.
    for (const auto& [depth, solid] : {std::pair{1.1f, false}, {1.0f, true}}) {
        block.mTransform().SetPosition({-2.5f, 3.5f, depth});
        Step();
        EXPECT_EQ(block.mBoxCollider2D()->Enabled(), solid) << depth;
    }
}

TEST_F(MachineryTest, ANewMaterialReachesTheBlocksThatAreLeft) {
    SceneObject& kept = World::Create("kept");
    const auto& look = kept.Add<MeshRenderer>();
    kept.Add<Rigid>();
    World::Create("gone").Add<Rigid>().Object().Destroy();
    Step();
    const MaterialPtr material = Material::Plain();
    Rigid::StyleChange.Emit(material);
    // The blocks take the very material that was sent, so the pointers are compared.
    EXPECT_EQ(look.material, material);
}

TEST_F(MachineryTest, AMoverPoolKeepsARingForTheTemplateThatTheEighthValueNames) {
    auto& pool = World::Create("pool").Add<MovementPool>();
    pool.mPoolSize = 2;
    pool.mSourceUnit = {content::PlainBulletTemplate(), content::FlyingSawTemplate()};
    // The value is cut to a whole index, so 1.9 names template 1. That template is asked for three
    // times but keeps two objects, and the third request takes one of them again. Template 0 is
    // asked for once and adds one object, which makes 3 in total.
    for (const float type : {1.0f, 0.0f, 1.9f, 1.0f}) MovementPool::Ins->Leaping({0, 5, 0, 0, 0, 0, 0, type});
    EXPECT_EQ(pool.Object().Children().size(), 3U);
    EXPECT_EQ(World::FindAll<SawsBullet>().size(), 2U);
}

TEST_F(MachineryTest, ASwitchedMoverIsSolidOnlyInFrontOfThePlayPlane) {
    SceneObject& block = AddBlock({-3, 3}, {-2, 4});
    auto& mover = block.Add<SwitchableMovement>();
    // The block is both what is moved and the point whose depth decides whether its collider is
    // on.
    mover.focus = mover.colliderEnableCheckPoint = block.GetTransform();
    mover.anchor = {Point({-2.5f, 3.5f, -0.5f}), Point({-2.5f, 3.5f, 1.0f})};
    auto& check = World::Create("check").Add<ColliderEnableCheck>();
    check.checkPoint = block.GetTransform();
    check.targetArray = {AddBlock({2, 3}, {3, 4}).Get<BoxCollider>()};
    auto& relay = World::Create("relay").Add<MovementSwitchComponent>();
    relay.switchableMovementTargetComponentCloseArrray =
        relay.switchableMovementTargetComponentOpenArrray = {mover};

    relay.OnOpen();
    // A second is enough to reach the far anchor at z = 1, where both colliders are off.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(block.Position().z, 1.0f);
    EXPECT_FALSE(mover.mBoxCollider2D()->Enabled() || check.targetArray[0]->Enabled());
    mover.OnClose();
    // The wait has to end in the very frame in which the collider returns, because the tag is
    // Danger in that frame and Rigid one frame later.
    ASSERT_TRUE(StepUntil([&] { return mover.mBoxCollider2D()->Enabled(); }));
    EXPECT_TRUE(block.HasTag(tags::Danger));
    Step();
    EXPECT_TRUE(block.HasTag(tags::Rigid) && check.targetArray[0]->Enabled());
}

TEST_F(MachineryTest, ARotorReportsItsRidersSpeedAndKeepsItWhileTheGameIsStopped) {
    auto& rotor = World::Create("rotor").Add<RotateComponent>();
    rotor.AngleSpeed = 90.0f;
    rotor.target = rotor.Object().AddChild("rider", {1, 0, 0}).GetTransform();
    rotor.outputConveyorBelts = rotor.Object().Add<ConveyorBelts>();
    Step(10);
    Clock::SetTimeScale(0.0f);
    Step(2);
    // At 90 degrees a second and a radius of 1 the rider moves at pi / 2, at right angles to its
    // position, so the cross product equals the speed, positive for a counterclockwise turn. The
    // two stopped frames move nothing, yet the reported speed has to stay.
    EXPECT_NEAR(Cross(Vec2(rotor.target->Position()), rotor.outputConveyorBelts->Speed), kPi / 2, 0.01f);
    // The remainder drops whole turns, so this holds if the rider stays upright while it is
    // carried round.
    EXPECT_NEAR(std::remainder(rotor.target->Angles().z, 360.0f), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace brimblet
