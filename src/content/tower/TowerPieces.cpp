/*
 * Builds the tower's solid parts, its level lines and numbers, and the star. The templates pair a
 * name with a function that fills a new object, while the plain functions work on an object the
 * caller already has. `MakeRigid` gives blocks, passed lines and walls the same tag, layer and
 * collider.
 */
#include "content/tower/TowerPieces.h"

#include "content/look/Materials.h"
#include "content/look/Tower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "hero/SuperStar.h"
#include "hero/level/MeshNumber.h"
#include "hero/level/TopLine.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

// The tutorial course's `kHalfLine` of 0.05 is half this thickness, so the two must change
// together.
constexpr Vec2 kLineSize{2 * kShaftHalfWidth, 0.1f};
/// Enough to hold an invulnerable hero that a block is pressing into it.
constexpr float kWallThickness = 8.0f;
/// The star's own mesh has its tips at 1.
constexpr float kStarScale = 0.34f;

void BuildLevelLine(SceneObject& object) {
    const LineParts parts = AddLineParts(object);
    auto& line = object.Add<TopLine>();
    line.hiddenLine = parts.open;
    line.normalLine = parts.passed.GetTransform();
}

void BuildLevelNumber(SceneObject& object) {
    auto& number = object.Add<MeshNumber>();
    number.width = kDigitWidth;
    number.numberPrefab = DigitTemplate();
    number.root = object.AddChild("Root").GetTransform();
    number.meshArray = DigitMeshes();
}

}  // namespace

void MakeRigid(SceneObject& object, Vec2 size) {
    object.SetTag(tags::Rigid).SetLayer(layers::Rigid).Add<BoxCollider>(size);
}

// Only the passed child gets a collider, so an open line has nothing to stand on until that child
// is activated.
LineParts AddLineParts(SceneObject& object) {
    SceneObject& open = object.AddChild("Hidden Line");
    AddOpenLineLook(open);
    SceneObject& passed = object.AddChild("Normal Line").SetActive(false);
    MakeRigid(passed, kLineSize);
    AddPassedLineLook(passed);
    return {open, passed};
}

// The collider and the look both start at one unit, so the spawner sizes the block by its scale: 2
// by 0.5 for a block from (-1, 25) to (1, 25.5).
Template RigidBlockTemplate() {
    return {"Rigid", [](SceneObject& block) {
                MakeRigid(block);
                AddBlockLook(block);
            }};
}

Template LevelLineTemplate() {
    return {"Level Line", BuildLevelLine};
}

Template LevelNumberTemplate() {
    return {"Level Number", BuildLevelNumber};
}

void BuildStar(SceneObject& star) {
    // An inked rim and a halo behind the faceted mesh.
    static const MeshPtr setting =
        MeshBuilder()
            .Glow({0, 0}, 2.5f, Paint(Role::Fill).Faded(0.6f))
            .Solid(outline::Rounded(outline::Star(5, 1.25f, 0.72f), 0.18f), {.z = 0.05f, .depth = 0.4f})
            .Build();
    star.SetLayer(layers::Pickup).GetTransform().SetLocalScale(Vec3(kStarScale)).SetLocalAngles({0, 0, -9});
    // The radius reaches the tips of the star's mesh in its own units, which the scale above
    // brings down to 0.34.
    star.Add<CircleCollider>(1.0f).SetTrigger(true);
    // There is no mesh yet; the behaviour the caller adds supplies it. The setting is a separate
    // child, so replacing the star's mesh leaves it alone.
    AddMesh(star, nullptr, materials::Coin());
    AddMesh(star.AddChild("Setting"), setting, materials::Coin());
    AddParticles(star.AddChild("Twinkles"),
                 {.playOnWake = true,
                  .loop = true,
                  .rate = 3.0f,
                  .lifetime = {0.8f},
                  .size = {0.5f, 0.8f},
                  .radius = {1.3f, 1.7f},
                  .worldSpace = false},
                 materials::Coin(), ParticleShape::Sparkle);
}

Template SuperStarTemplate() {
    return {"Super Star", [](SceneObject& star) {
                BuildStar(star);
                star.Add<SuperStar>();
            }};
}

void AddShaftWalls(SceneObject& object, float height) {
    // The inner faces must lie on the shaft's edge, so each centre is half a thickness further
    // out: 3 + 8 / 2 = 7, for a wall from 3 to 11.
    constexpr float kCentre = kShaftHalfWidth + kWallThickness / 2;
    MakeRigid(object.AddChild("Left", {-kCentre, 0.0f, 0.0f}), {kWallThickness, height});
    MakeRigid(object.AddChild("Right", {kCentre, 0.0f, 0.0f}), {kWallThickness, height});
    AddWallsLook(object, height, kShaftHalfWidth);
}

}  // namespace brimblet::content
