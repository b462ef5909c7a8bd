/*
 * Builds the saw gun, the bomb gun and the laser, together with the spikes that shoot out of a
 * block and the turret. The three guns share `Mount`, which sets the interval and adds the muzzle,
 * the housing and a barrel that moves on its own. `Load` then gives the saw and bomb guns their
 * projectile, speed and smoke, while the laser gets a beam, sparks and a sound instead. The nail
 * and the turret use neither helper. Meshes are static, so each is built once and shared.
 */
#include "content/objects/ShooterTemplates.h"

#include <algorithm>

#include "content/Sounds.h"
#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "content/objects/Pose.h"
#include "content/objects/ProjectileTemplates.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "objects/projectiles/BulletPool.h"
#include "objects/shooters/AutoGun.h"
#include "objects/shooters/Laser.h"
#include "objects/shooters/Nail.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

/// Twice the longer of the builders' two delays, so that the two groups of guns take turns.
constexpr float kCycle = 4.0f;
/// So short that a saw is armed before it has crossed one cell.
constexpr float kShortMuzzle = 0.1f;
/// A bomb is solid, and must start clear of the block behind it.
constexpr float kBombMuzzle = 0.2f;
// Nearer the viewer than the shots, whose front is at `kActorFront` + 0.08, so a shot leaves from
// behind the barrel.
constexpr float kBarrelFront = kActorFront + 0.03f;
const SolidStyle kBarrel{.z = kBarrelFront, .depth = 0.22f};

constexpr float kHalfCell = 0.25f;
constexpr float kSpikeLength = 0.38f;

/// A housing with its lamp.
MeshBuilder Housing(const Outline& contour, Vec2 lamp) {
    MeshBuilder mesh;
    // The contour names the wall's material itself because the mesh is later attached with the
    // danger material. The lamp's dots name only a role and so follow the latter. The builder is
    // returned unfinished so that a caller can add more, as the turret does.
    mesh.Solid(contour, {.fill = Paint(Role::Fill, materials::Wall()), .depth = 0.3f})
        .Dot(lamp, 0.062f, Role::Fill)
        .Dot(lamp, 0.024f, Role::Accent);
    return mesh;
}

/// The barrel swells as the shot draws near, and kicks back with it.
void Recoil(const Gun& gun, Transform& barrel) {
    constexpr float kWarningPhase = 0.85f;
    constexpr float kSwell = 0.3f;
    constexpr float kKick = 0.11f;
    constexpr float kKickSeconds = 0.3f;
    // Zero up to phase 0.85, then rising to 1 at phase 1. At 0.925 it is 0.5, which makes the
    // barrel 1.15 times as thick.
    const float charge = Clamp01((gun.Phase() - kWarningPhase) / (1.0f - kWarningPhase));
    // Falls from 1 at the shot to 0 after 0.3 seconds. The cap matters because the value is
    // squared below: without it, a long wait would make it negative and its square would push the
    // barrel back ever farther.
    const float kick = 1.0f - std::min(gun.SinceShot() / kKickSeconds, 1.0f);
    // Both scale and position are set outright, so no error builds up over the frames. Squaring
    // makes the barrel return fast at first: after 0.15 seconds the kick is 0.5, and the offset is
    // 0.11 * 0.25 = 0.0275.
    barrel.SetLocalScale({1.0f, 1.0f + kSwell * charge, 1.0f})
        .SetLocalPosition({-kKick * kick * kick, 0.0f, 0.0f});
}

void Mount(Gun& gun, const MeshPtr& housing, const MeshPtr& barrel, float muzzle) {
    SceneObject& object = gun.Object();
    gun.Interval = kCycle;
    // The muzzle is a child of the gun, not of the barrel, so the swelling and the kick do not
    // shift the point of fire.
    gun.muzzle = object.AddChild("Muzzle", {muzzle, 0.0f, 0.0f}).GetTransform();
    AddMesh(object, housing, materials::Danger());
    SceneObject& moving = object.AddChild("Barrel");
    AddMesh(moving, barrel, materials::Danger());
    // The references stay good because the gun, the barrel and this `Pose` belong to the same
    // family of objects.
    object.Add<Pose>([&gun, &moving] { Recoil(gun, moving.GetTransform()); });
}

void Load(Gun& gun, int type, float speed) {
    // Must be one of the `BulletPool` type constants, since it selects the projectile.
    gun.gunType = type;
    gun.speed = speed;
    gun.muzzleSmoke = AddPuff(gun.Object().AddChild("Smoke", {0.4f, 0.0f, 0.0f}), materials::Danger());
}

void BuildSawGun(SceneObject& object) {
    static const MeshPtr housing =
        Housing(outline::Rounded({{0.0f, -0.24f}, {0.25f, -0.19f}, {0.25f, 0.19f}, {0.0f, 0.24f}}, 0.05f),
                {0.125f, 0.0f})
            .Build();
    // The barrel starts at 0.15, inside the housing that ends at 0.25, so no gap shows between
    // them. A full kick of 0.11 draws its tip back from 0.4 to 0.29, still outside the housing.
    static const MeshPtr barrel =
        MeshBuilder().Solid(outline::Rectangle({0.15f, -0.125f}, {0.4f, 0.125f}, 0.03f), kBarrel).Build();
    auto& gun = object.Add<Gun>();
    Mount(gun, housing, barrel, kShortMuzzle);
    Load(gun, BulletPool::kSaw, 4.0f);
}

void BuildBombGun(SceneObject& object) {
    static const MeshPtr housing =
        Housing(outline::Arc({0.0f, 0.0f}, {0.23f, 0.24f}, -90.0f, 90.0f, 10), {0.1f, 0.0f}).Build();
    static const MeshPtr barrel =
        MeshBuilder()
            .Solid({{0.12f, -0.1f}, {0.36f, -0.17f}, {0.36f, 0.17f}, {0.12f, 0.1f}}, kBarrel)
            .Solid(outline::Rectangle({0.33f, -0.205f}, {0.43f, 0.205f}, 0.035f),
                   {.fill = Role::Accent, .depth = 0.26f})
            .Build();
    auto& gun = object.Add<Gun>();
    // The bomb's radius is 0.15, so at 0.2 it starts 0.05 clear of the face at x = 0.
    Mount(gun, housing, barrel, kBombMuzzle);
    Load(gun, BulletPool::kBomb, 4.5f);
}

void BuildLaser(SceneObject& object) {
    static const MeshPtr housing =
        Housing(outline::Rectangle({0.0f, -0.17f}, {0.2f, 0.17f}, 0.04f), {0.1f, 0.0f}).Build();
    // A lambda lets the loop add the two mirrored prongs and still runs only once, when the static
    // is initialised.
    static const MeshPtr barrel = [] {
        MeshBuilder mesh;
        mesh.Glow({0.3f, 0.0f}, 0.4f).Solid({{0.15f, -0.1f}, {0.42f, 0.0f}, {0.15f, 0.1f}}, kBarrel);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Solid(
                {{0.13f, side * 0.11f}, {0.44f, side * 0.11f}, {0.3f, side * 0.2f}, {0.13f, side * 0.2f}},
                {.fill = Role::Accent, .z = kBarrelFront, .depth = 0.1f, .inkWeight = 0.8f});
        }
        return mesh.Build();
    }();
    auto& laser = object.Add<Laser>();
    // `Load` is not called for the laser, so it gets no projectile type, speed or smoke here.
    Mount(laser, housing, barrel, kShortMuzzle);
    laser.LaserLine = AddLaserLine(object.AddChild("Beam"));
    laser.LaserParticle = AddSparks(object.AddChild("Sparks"), materials::Danger());
    laser.LaserAudio = AddSound(object, Sound::Laser);
}

void BuildNail(SceneObject& object) {
    // A mark on the block's front shows where spikes lie in wait.
    constexpr float kMarkFront = -0.55f;
    constexpr float kMarkX = -kHalfCell + 0.085f;
    static const MeshPtr slots = MeshBuilder()
                                     .Dab({kMarkX, -0.19f}, {kMarkX, -0.06f}, 0.036f, Role::Fill, kMarkFront)
                                     .Dab({kMarkX, 0.06f}, {kMarkX, 0.19f}, 0.036f, Role::Fill, kMarkFront)
                                     .Build();
    constexpr float kPeek = 0.07f;
    // Drawn in, the base is at -0.25 + 0.38 - 0.07 = 0.06 and the tips are at -0.32, so they peek
    // 0.07 out of the face at -0.25. Driven out, the base is on the face and the tips are at
    // -0.63.
    constexpr Vec3 kIn{-kHalfCell + kSpikeLength - kPeek, 0.0f, 0.0f};
    constexpr Vec3 kOut{-kHalfCell, 0.0f, 0.0f};
    // The deadly shape ends at -0.57, which is 0.06 short of the tips.
    constexpr float kReach = -kHalfCell - kSpikeLength + 0.06f;

    object.SetTag(tags::Saws).SetLayer(layers::Nail);
    const std::vector<Vec2> lethal{
        {-kHalfCell, -0.22f}, {-kHalfCell, 0.22f}, {kReach, 0.125f}, {kReach, -0.125f}};
    // The collider is on the fixed object and covers the place of the extended spikes, so it does
    // not travel with them. It starts disabled because the spikes start drawn in.
    object.Add<PolygonCollider>(lethal).SetTrigger(true).SetEnabled(false);
    AddMesh(object, slots, materials::Danger());

    auto& nail = object.Add<Nail>();
    SceneObject& spikes = object.AddChild("Spikes", kIn);
    AddMesh(spikes, SpikesMesh(), materials::Danger());
    nail.m_NailBody = spikes.GetTransform();
    // The order is in, then out. Both anchors are children of the nail itself, because as children
    // of the spikes they would move with them.
    nail.m_AnchorPoint = {object.AddChild("In", kIn).GetTransform(),
                          object.AddChild("Out", kOut).GetTransform()};
}

void BuildTurret(SceneObject& object) {
    // Housing and barrel form one mesh here, as no `Pose` moves the barrel. It points along +y,
    // with the muzzle at 0.4, just inside the barrel's end at 0.46.
    static const MeshPtr mesh = Housing(outline::Circle(0.22f), {0.0f, 0.0f})
                                    .Solid(outline::Rectangle({-0.11f, 0.1f}, {0.11f, 0.46f}, 0.03f), kBarrel)
                                    .Build();
    AddMesh(object, mesh, materials::Danger());
    auto& turret = object.Add<AutoGun>();
    turret.muzzle = object.AddChild("Muzzle", {0.0f, 0.4f, 0.0f}).GetTransform();
    turret.bulletPrefab = FlyingSawTemplate();
}

}  // namespace

std::array<Template, 3> GunTemplates() {
    return {{{"Saw gun", BuildSawGun}, {"Bomb gun", BuildBombGun}, {"Laser", BuildLaser}}};
}

Template NailTemplate() {
    return {"Nail", BuildNail};
}

Template TurretTemplate() {
    return {"Turret", BuildTurret};
}

const MeshPtr& SpikesMesh() {
    static const MeshPtr spikes = [] {
        constexpr float kFront = -0.47f;
        constexpr float kHalfWidth = kHalfCell * 0.5f;
        MeshBuilder mesh;
        mesh.Glow({-0.18f, 0.0f}, 0.5f, Paint(Role::Glow).Faded(0.7f));
        // Each spike is centred 0.125 from the axis and is 0.125 wide to either side, so the two
        // meet in the middle and together fill the cell from -0.25 to 0.25.
        for (const float y : {-kHalfWidth, kHalfWidth}) {
            mesh.Solid({{0.0f, y - kHalfWidth}, {0.0f, y + kHalfWidth}, {-kSpikeLength, y}},
                       {.z = kFront, .depth = 0.12f, .inkWeight = 0.8f})
                .Dab({-0.07f, y - 0.04f}, {-0.18f, y - 0.012f}, 0.011f, Paint(Role::Accent).Faded(0.85f),
                     kFront - 0.01f);
        }
        return mesh.Build();
    }();
    return spikes;
}

}  // namespace brimblet::content
