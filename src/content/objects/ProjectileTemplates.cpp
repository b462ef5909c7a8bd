/*
 * Builds the projectiles, a spinning saw, a bomb and a plain bullet, as well as the blast that a
 * bomb leaves, and sets up the pool that supplies the first three. Each projectile's builder adds
 * the physics and the behaviour, then attaches the pictures. The saw and the bomb also hand their
 * pictures and particles to their behaviour. Saws and bullets are weightless triggers, while the
 * bomb is a solid body that can bounce. The pool's templates stand in the order of the
 * `BulletPool` type constants, which the guns use to choose their shot.
 */
#include "content/objects/ProjectileTemplates.h"

#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "content/objects/MonsterTemplates.h"
#include "content/objects/Pose.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "objects/projectiles/BoomBullet.h"
#include "objects/projectiles/BulletPool.h"
#include "objects/projectiles/DangerArea.h"
#include "objects/projectiles/SawsBullet.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

constexpr float kShotRadius = 0.12f;
constexpr float kBombRadius = 0.15f;
constexpr float kBlastRadius = 0.8f;
constexpr Vec2 kBombFuseTip{0.07f, 0.28f};
/// Some thirty guns can be near the hero at once, each with one shot in the air and one fading.
constexpr int kUnitsPerType = 64;
/// Behind the guns' barrels, which they come out of.
constexpr float kShotFront = kActorFront + 0.08f;

void AddShotPhysics(SceneObject& object) {
    object.SetTag(tags::Bullet).SetLayer(layers::Shot);
    // Without gravity a shot keeps a straight line, and the trigger below lets it touch things
    // without being pushed off course.
    object.Add<Body>(BodySettings{.gravityScale = 0.0f});
    object.Add<CircleCollider>(kShotRadius).SetTrigger(true);
}

void BuildSaw(SceneObject& object) {
    // Being static, the mesh is built for the first saw and shared by the rest of the pool.
    static const MeshPtr blade = MeshBuilder()
                                     .Glow({0.0f, 0.0f}, 0.55f)
                                     .Solid(outline::Star(8, 0.2f, 0.125f, 0.7f),
                                            {.z = kShotFront, .depth = 0.05f, .inkWeight = 0.85f})
                                     .Dot({0.0f, 0.0f}, 0.068f, Role::Accent, kShotFront - 0.01f)
                                     .Dot({0.0f, 0.0f}, 0.03f, Role::Fill, kShotFront - 0.01f)
                                     .Build();

    AddShotPhysics(object);
    auto& saw = object.Add<SawsBullet>();
    SceneObject& disc = object.AddChild("Saw");
    AddMesh(disc, blade, materials::Danger());
    // The angle is computed from the clock rather than added up, so there is nothing to reset when
    // a saw is used again, and all visible saws turn in step. At -720 degrees a second the disc
    // makes two clockwise turns. Capturing `disc` by reference is sound because the `Pose` belongs
    // to that very object.
    disc.Add<Pose>([&disc] {
        constexpr float kSpin = -720.0f;
        disc.GetTransform().SetLocalAngles({0.0f, 0.0f, Clock::Now() * kSpin});
    });
    saw.SawsObject = disc;
    saw.SawsDeathParticle = AddBurst(object.AddChild("Burst"), materials::Danger(), 0.6f);
    saw.TrailParticle = AddTrail(object.AddChild("Trail"), materials::Danger());
}

void BuildBomb(SceneObject& object) {
    // The neck lies 0.02 behind the shell's front and the highlight 0.01 before it. The fuse ends
    // at `kBombFuseTip`, which also places the spark, so changing that constant moves both.
    static const MeshPtr shell =
        MeshBuilder()
            .Glow({0.0f, 0.0f}, 0.6f)
            .Path({{0.0f, 0.19f}, {0.02f, 0.25f}, kBombFuseTip}, 0.014f, Role::Ink, kShotFront)
            .Solid(outline::Rectangle({-0.055f, 0.1f}, {0.055f, 0.2f}, 0.02f),
                   {.fill = Role::Accent, .z = kShotFront + 0.02f, .depth = 0.08f, .inkWeight = 0.8f})
            .Solid(outline::Circle(kBombRadius + 0.005f), {.z = kShotFront, .depth = 0.15f})
            .Path(outline::Arc({0.0f, 0.0f}, Vec2(0.095f), 110.0f, 175.0f, 3), 0.017f, Role::Accent,
                  kShotFront - 0.01f)
            .Build();

    object.SetTag(tags::Boom).SetLayer(layers::Bomb);
    object.Add<Body>(BodySettings{.angularDamping = 3.0f});
    // Not a trigger, unlike the shots: the bomb lands on things and bounces a little.
    object.Add<CircleCollider>(kBombRadius).SetRestitution(0.2f);
    auto& bomb = object.Add<BoomBullet>();
    SceneObject& picture = object.AddChild("Bomb");
    AddMesh(picture, shell, materials::Danger());
    AddFuseSpark(picture, kBombFuseTip);
    bomb.m_MeshObject = picture;
    // The explosion is a sibling of the picture, not its child, so hiding the picture does not
    // hide the explosion.
    SceneObject& explosion = object.AddChild("Explosion");
    // `kBlastRadius` serves the explosion, the flash and the trigger in `BuildBlast`, so that what
    // is seen matches what kills. The flash's size is a diameter, hence 2 * 0.8 = 1.6.
    bomb.m_BoomParticle = AddExplosion(explosion, kBlastRadius);
    // The fireball takes a moment to grow, but the blast kills at once: this shows all of its reach.
    AddParticles(explosion.AddChild("Flash", {0.0f, 0.0f, 0.01f}),
                 {.burst = 1,
                  .maxParticles = 1,
                  .lifetime = {0.2f},
                  .size = {2.0f * kBlastRadius},
                  .startColor = Color::White().WithAlpha(0.7f),
                  .endSize = 1.0f,
                  .endAlpha = 0.0f},
                 materials::Danger());
    // The blast is handed over as a template because it is an object apart from the bomb, with its
    // own trigger.
    bomb.m_BoomDangerPrefab = BlastTemplate();
}

void BuildBlast(SceneObject& object) {
    object.SetTag(tags::Saws).SetLayer(layers::Nail);
    object.Add<CircleCollider>(kBlastRadius).SetTrigger(true);
    object.Add<DangerArea>();
}

void BuildPlainBullet(SceneObject& object) {
    static const MeshPtr pellet = MeshBuilder()
                                      .Glow({0.0f, 0.0f}, 0.45f)
                                      .Solid(outline::Circle(kShotRadius), {.z = kShotFront, .depth = 0.1f})
                                      .Dot({0.0f, 0.0f}, 0.05f, Role::Accent, kShotFront - 0.01f)
                                      .Build();

    AddShotPhysics(object);
    auto& bullet = object.Add<Bullet>();
    auto& picture = AddMesh(object, pellet, materials::Danger());
    // Visibility is set afresh from the bullet's state in each frame on the screen, so a bullet
    // that is used again shows up without further work. Off the screen the renderer keeps its last
    // setting.
    object.Add<Pose>([&bullet, &picture] { picture.SetEnabled(!bullet.IsDeath()); });
}

}  // namespace

Template FlyingSawTemplate() {
    return {"Flying saw", BuildSaw};
}

Template BombTemplate() {
    return {"Bomb", BuildBomb};
}

Template BlastTemplate() {
    return {"Blast", BuildBlast};
}

Template PlainBulletTemplate() {
    return {"Bullet", BuildPlainBullet};
}

void AddBulletPool() {
    // The list below is filled by position, so these constants must match it: `kBomb` is 1 and
    // `BombTemplate()` stands at index 1. Renumbering them stops the build here instead of making
    // guns fire the wrong thing.
    static_assert(BulletPool::kSaw == 0 && BulletPool::kBomb == 1 && BulletPool::kPlain == 2);
    auto& pool = World::Create("BulletPool").Add<BulletPool>();
    pool.mSourceUnit = {FlyingSawTemplate(), BombTemplate(), PlainBulletTemplate()};
    // Thirty guns with two shots each need 60 units of one type, which 64 covers.
    pool.mPoolSize = kUnitsPerType;
}

}  // namespace brimblet::content
