/*
 * Places guns, nails, lasers and turrets, or launches single projectiles, and checks when they
 * act, what they kill and when they leave the danger list. Most shooters follow the round clock,
 * which the fixture sets to 0, so tests move to absolute times with `StepTo` and look just before
 * and just after an expected change. Projectiles come from the shared `BulletPool` and stay its
 * children, which is how the tests count and find them.
 */
#include <algorithm>

#include "HazardTest.h"
#include "content/objects/ProjectileTemplates.h"
#include "content/objects/ShooterTemplates.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/PolygonCollider.h"
#include "hero/BigBridge.h"
#include "hero/GameProcess.h"
#include "objects/projectiles/BoomBullet.h"
#include "objects/projectiles/BulletPool.h"
#include "objects/projectiles/DangerArea.h"
#include "objects/projectiles/SawsBullet.h"
#include "objects/shooters/AutoGun.h"
#include "objects/shooters/Laser.h"
#include "objects/shooters/Nail.h"

namespace brimblet::test {
namespace {

/// The round clock starts at 0 in each test.
class ShooterTest : public HazardTest {
protected:
    // The values index `content::GunTemplates()`, so the order has to match it.
    enum GunKind { kSawGun, kBombGun, kLaser };

    void SetUp() override {
        HazardTest::SetUp();
        SetRoundTime(0.0f);
    }

    static void SetRoundTime(float time) { GameProcess::Ins->Time = time; }
    // The time is absolute and has to lie ahead: with the clock at 2.95, `StepTo(3.05f)` steps 0.1
    // seconds.
    static void StepTo(float time) { StepSeconds(time - BigBridge::Value::RoundTime()); }

    template <class T = Gun>
    static T& PutGun(GunKind kind, Vec2 at, float angle = 0.0f) {
        T& gun = Put<T>(content::GunTemplates().at(kind), at, angle);
        gun.StartDelay = 0.0f;
        return gun;
    }
    /// It sticks up from the floor.
    static Nail& PutNail(float x, float delay) {
        auto& nail = Put<Nail>(content::NailTemplate(), {x, kFloor - 0.25f}, -90.0f);
        nail.StartDelay = delay;
        return nail;
    }
    /// Launches a unit that is new to the pool.
    static Bullet& Launch(int type, Vec2 from, Vec2 velocity) {
        BulletPool::Ins->Launch(type, {from, 0.0f}, velocity);
        // The last child is the launched unit only if the pool has added one. After a reuse it may
        // be another, so the reuse test keeps its first reference instead.
        return *BulletPool::Ins->Object().Children().back()->Get<Bullet>();
    }
    static std::size_t ShotsSoFar() { return BulletPool::Ins->Object().Children().size(); }
};

TEST_F(ShooterTest, EachShooterKillsWithItsOwnReason) {
    const auto expectKill = [this](Component& shooter, const char* reason) {
        // Starts each shooter at the same point of the clock, whatever time the cases before it
        // took.
        SetRoundTime(3.0f);
        EXPECT_EQ(DeathWithin(3.0f), reason) << shooter.Object().Name();
        // The shooter goes before the hero is revived, or it could strike again during the half
        // second of rest.
        shooter.Object().Destroy();
        Retry();
        Place({0.0f, kStanding});
        StepSeconds(0.5f);
    };
    expectKill(PutGun(kSawGun, {-3.0f, kStanding}), "bullet");
    expectKill(PutGun(kBombGun, {-3.0f, kStanding + 0.5f}), "nail | saws");
    expectKill(PutGun(kLaser, {3.0f, kStanding}, -180.0f), "laser");
    expectKill(PutNail(0.0f, 0.0f), "nail | saws");
    expectKill(Put<AutoGun>(content::TurretTemplate(), {2.0f, 1.0f}, 60.0f), "bullet");
}

TEST_F(ShooterTest, AGunFiresAtTheEndOfEachCycleThatItSeesNearTheHero) {
    Gun& gun = PutGun(kSawGun, {-3.0f, 3.0f});
    gun.Interval = 1.0f;
    gun.StartDelay = 1.5f;
    // The first shot is due at 1.5 + 1.0 + 0.5 = 3.0, the end of the first cycle, and the next
    // ones at 4.0 and 5.0.
    gun.SetSwitchDelayTime(0.5f);
    StepTo(2.95f);
    EXPECT_EQ(ShotsSoFar(), 0);
    StepTo(3.05f);
    EXPECT_EQ(ShotsSoFar(), 1);

    StepTo(3.95f);
    // Jumps from 3.95 to 4.12, so no frame sees the moment 4.0.
    SetRoundTime(4.12f);
    StepTo(4.95f);
    EXPECT_EQ(ShotsSoFar(), 1) << "a shot that the clock jumped over is left out";
    StepTo(5.05f);
    EXPECT_EQ(ShotsSoFar(), 2);

    // Lifts the gun 9.1 above the standing hero, too far to fire at 6.0 and 7.0.
    gun.mTransform().SetPosition({-3.0f, kStanding + 9.1f, 0.0f});
    StepTo(8.0f);
    EXPECT_EQ(ShotsSoFar(), 2);
}

TEST_F(ShooterTest, ASawClearsItsOwnBlockAndBreaksOnOneACellAway) {
    AddBlock({-2.5f, 2.0f}, {-2.0f, 3.0f});
    PutGun(kSawGun, {-3.0f, 2.5f});
    StepTo(4.3f);
    const auto& saw = Find<SawsBullet>();
    EXPECT_TRUE(saw.IsDeath());
    // The saw has passed through the block that it starts in and stopped at the face of the next,
    // at x -2.5.
    EXPECT_NEAR(saw.Object().Position().x, -2.55f, 0.1f);
    EXPECT_FALSE(saw.IsInDOL());
    StepSeconds(2.0f);
    // A broken saw leaves the danger list at once, but its object stays active for a while longer.
    EXPECT_FALSE(saw.Object().IsActive());
}

TEST_F(ShooterTest, AReusedSawTakesItsNewCourseAndIsListedOnce) {
    // With room for one unit, the next launch has to take the same saw again.
    BulletPool::Ins->mPoolSize = 1;
    const Bullet& saw = Launch(BulletPool::kSaw, {1.0f, 2.0f}, {0.0f, 4.0f});
    StepSeconds(0.2f);
    Launch(BulletPool::kSaw, {-2.0f, 2.0f}, {4.0f, 0.0f});
    StepSeconds(0.5f);
    // From x -2 at a speed of 4 for 0.5 seconds the saw reaches x 0. The unchanged height shows
    // that nothing is left of its first, upward course.
    EXPECT_LT(Distance(Vec2(saw.Object().Position()), Vec2{0.0f, 2.0f}), 0.1f);
    EXPECT_EQ(std::count(DangerObject::DOL.begin(), DangerObject::DOL.end(), &saw), 1);

    ASSERT_TRUE(StepUntil([&] { return saw.IsDeath(); }, 1.0f));
    // The unit has died in between, so this also shows that a reused saw is deadly again.
    Launch(BulletPool::kSaw, {0.0f, 2.0f}, {0.0f, -4.0f});
    EXPECT_EQ(DeathWithin(1.0f), "bullet");
}

TEST_F(ShooterTest, ABombRestsOutItsFuseAndItsBlastLastsAMoment) {
    const Monster& walker = PutMonster(kWalker, {0.8f, kStanding});
    const Bullet& bomb = Launch(BulletPool::kBomb, {2.0f, kStanding + 0.3f}, {0.0f, 0.0f});
    StepSeconds(0.95f);
    EXPECT_FALSE(bomb.IsDeath());
    EXPECT_NEAR(bomb.Object().Position().y, kFloor + 0.15f, 0.03f);
    // Brackets the fuse: whole at 0.95 seconds, gone off by 1.1. The blast has to be over by then
    // too, having killed the walker 1.2 away.
    StepSeconds(0.15f);
    EXPECT_TRUE(bomb.IsDeath());
    EXPECT_TRUE(walker.IsDeath());
    EXPECT_FALSE(TheHero().IsDeath());
    EXPECT_EQ(World::FindFirst<DangerArea>(), nullptr);
}

TEST_F(ShooterTest, APlainBulletStaysPutAndRetiresAfterFiveSeconds) {
    const Bullet& bullet = Launch(BulletPool::kPlain, {0.0f, 3.0f}, {3.0f, 0.0f});
    StepSeconds(4.9f);
    // The launch asked for a speed of 3, yet this type must not move at all.
    EXPECT_EQ(bullet.Object().Position(), Vec3(0.0f, 3.0f, 0.0f));
    EXPECT_TRUE(bullet.IsInDOL());
    StepSeconds(0.2f);
    EXPECT_FALSE(bullet.Object().IsActive());
    EXPECT_FALSE(bullet.IsInDOL());
}

TEST_F(ShooterTest, ALaserBurnsWhatItMeetsFirstForThreeTenthsOfItsCycle) {
    const auto& laser = PutGun<Laser>(kLaser, {-3.0f, 7.0f});
    AddBlock({1.0f, 6.5f}, {1.5f, 7.5f});
    const Monster& exposed = PutMonster(kGhost, {0.0f, 7.0f});
    const Monster& sheltered = PutMonster(kGhost, {2.0f, 7.0f});
    // The burn runs from 4.0 to 5.2, which is 1.2 seconds or three tenths of a 4 second cycle. The
    // checks at 3.95, 5.15 and 5.25 stand close to both ends.
    StepTo(3.95f);
    EXPECT_FALSE(laser.IsBurning());
    // Rising at 4 from y 5, the saw meets the beam at y 7 after 0.5 seconds, at about 4.45, while
    // the laser burns.
    const Bullet& saw = Launch(BulletPool::kSaw, {-1.0f, 5.0f}, {0.0f, 4.0f});

    StepTo(5.15f);
    EXPECT_TRUE(laser.IsBurning() && laser.IsInDOL() && laser.LaserAudio->IsPlaying());
    EXPECT_TRUE(exposed.IsDeath());
    EXPECT_TRUE(saw.IsDeath());
    EXPECT_FALSE(sheltered.IsDeath());
    // The hero's eyes go to the nearest point of the beam.
    EXPECT_NEAR(laser.FocusPosition().x, HeroAt().x, 0.01f);
    Place({2.5f, kStanding});
    // The hero is now beyond the block, so the nearest point is the beam's end at the block's
    // face, x 1.0.
    EXPECT_NEAR(laser.FocusPosition().x, 1.0f, 0.02f);

    StepTo(5.25f);
    EXPECT_FALSE(laser.IsBurning() || laser.IsInDOL() || laser.LaserAudio->IsPlaying());
}

TEST_F(ShooterTest, ALaserThatLeavesTheScreenStaysDarkUntilItsNextShot) {
    auto& laser = PutGun<Laser>(kLaser, {-3.0f, 3.0f});
    StepTo(4.2f);
    ASSERT_TRUE(laser.IsBurning());
    laser.mTransform().SetPosition({-3.0f, 12.0f, 0.0f});
    Step();
    EXPECT_FALSE(laser.IsBurning() || laser.IsInDOL());
    laser.mTransform().SetPosition({-3.0f, 3.0f, 0.0f});
    // Covers the time from 4.2 to 7.7, with the remainder of the interrupted burn. The next shot
    // is due at 8.0, inside the half second that follows.
    EXPECT_FALSE(StepUntil([&] { return laser.IsBurning(); }, 3.5f));
    EXPECT_TRUE(StepUntil([&] { return laser.IsBurning(); }, 0.5f));
}

TEST_F(ShooterTest, ANailIsLethalOnlyWhileFullyOut) {
    const Nail& nail = PutNail(2.0f, 2.0f);
    // Taken while the nail is still in, as the zero of the extension; 1 is reached when the focus
    // point has risen to `kFloor`.
    const float in = nail.FocusPosition().y;
    // The nail moves out from 2.0, is lethal at 2.3 and 3.7, and is in again by 4.1. The last row,
    // 6.3, repeats 2.3 one cycle of 4 seconds later. The times have to rise, as `StepTo` goes
    // forward.
    const struct {
        float time;
        float extension;
        bool lethal;
        bool listed;
    } phases[] = {{1.9f, 0.0f, false, true},  {2.1f, 0.5f, false, true}, {2.3f, 1.0f, true, true},
                  {3.7f, 1.0f, true, true},   {3.9f, 0.5f, false, true}, {4.1f, 0.0f, false, false},
                  {5.9f, 0.0f, false, false}, {6.3f, 1.0f, true, true}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.time);
        StepTo(phase.time);
        EXPECT_NEAR((nail.FocusPosition().y - in) / (kFloor - in), phase.extension, 0.1f);
        EXPECT_EQ(nail.mPolygonCollider2D()->Enabled(), phase.lethal);
        EXPECT_EQ(nail.IsInDOL(), phase.listed);
    }
}

TEST_F(ShooterTest, ATurretTurnsTheShortWayAtItsPaceAndLeavesNoShotsBehind) {
    // The slab lies between the turret and the hero on the floor, so that the hero can be aimed at
    // for 20 seconds and live.
    AddBlock({-3.0f, 1.0f}, {3.0f, 1.5f});
    const auto& turret = Put<AutoGun>(content::TurretTemplate(), {-2.0f, kStanding + 2.0f});
    StepTo(1.1f);
    // From 0 the aim of 225 is 135 degrees away backwards and 225 forwards. At 300 the turret has
    // gone 60 backwards, the short way.
    EXPECT_NEAR(turret.mTransform().Angles().z, 300.0f, 2.0f);
    StepTo(20.5f);
    EXPECT_NEAR(turret.mTransform().Angles().z, 225.0f, 1.0f);
    EXPECT_LE(World::FindAll<Bullet>().size(), 3);
}

}  // namespace
}  // namespace brimblet::test
