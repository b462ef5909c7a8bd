/*
 * Builds four small effects from meshes and particles made in code, and registers a builder for
 * each under the name it is loaded by. A builder is handed an object and adds meshes, child
 * objects, physics or components to it. The meshes are static inside their functions: the first
 * copy of an effect pays for building one and later copies share it, so a mesh must not be altered
 * for the sake of one copy. Resources knows these names only once RegisterHeroEffects has run.
 */
#include "content/heroes/HeroEffects.h"

#include "content/Sounds.h"
#include "content/look/Effects.h"
#include "engine/core/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Template.h"
#include "hero/DoubleLife.h"
#include "utility/Layers.h"

namespace brimblet::content {
namespace {

constexpr Color kInk = Color::Hex(0x1B2440);
constexpr Color kStone = Color::Hex(0xC3CADF);
constexpr Color kShield = Color::Hex(0x2FC8F5);
constexpr Color kGold = Color::Hex(0xFFC928);
constexpr Color kPortal = Color::Hex(0x7C6BFF);

constexpr Vec2 kMarkerSize{0.38f, 0.42f};

// The outline is a half circle on top of a box. With half = (0.19, 0.21), the arc has its centre
// at y 0.02 and a radius of 0.19, so its top is at 0.21, exactly the upper edge of the collider
// that BuildMarker makes from the same kMarkerSize.
MeshPtr MarkerMesh() {
    constexpr float kPen = 0.012f;
    const Vec2 half = kMarkerSize * 0.5f;
    Outline stone = outline::Arc({0.0f, half.y - half.x}, Vec2(half.x), 0.0f, 180.0f);
    // The arc ends at the left, so the lower left corner has to come before the lower right one;
    // swapped, the outline would cross itself.
    stone.insert(stone.end(), {-half, {half.x, -half.y}});
    // Set back a little, so that a marker never hides the hero.
    constexpr float kFront = kActorFront + 0.1f;
    // A smaller z is nearer to the camera, so the letters stand 0.02 in front of the stone.
    constexpr float kLetters = kFront - 0.02f;

    const Outline bowl{{0, -0.07f}, {0, 0.07f}, {0.045f, 0.07f}, {0.068f, 0.035f}, {0.045f, 0}, {0, 0}};
    return MeshBuilder()
        .Solid(stone, {.fill = kStone, .z = kFront, .depth = 0.15f, .inkWeight = 0.8f, .ink = kInk})
        .Dab({0, -0.07f}, {0, 0.07f}, kPen, kInk, kLetters)
        .Place({-0.125f, 0.0f})
        .Path(bowl, kPen, kInk, kLetters)
        .Dab({0.03f, 0}, {0.07f, -0.07f}, kPen, kInk, kLetters)
        .Place({0.06f, 0.0f})
        .Path(bowl, kPen, kInk, kLetters)
        .Build();
}

void BuildMarker(SceneObject& marker) {
    static const MeshPtr mesh = MarkerMesh();
    // Like a coin, it rests on blocks and is in nobody's way.
    marker.SetLayer(layers::Coin);
    marker.Add<Body>(BodySettings{.frozen = {.rotation = true}});
    marker.Add<BoxCollider>(kMarkerSize);
    AddMesh(marker, mesh, nullptr);
}

void AddShieldOrb(SceneObject& parent, Vec3 position) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Dot({0, 0}, 0.085f, kInk, 0.0f)
                                    .Dot({0, 0}, 0.065f, kShield, 0.0f)
                                    .Dot({0, 0}, 0.03f, Color::White(), 0.0f)
                                    .Build();
    SceneObject& orb = parent.AddChild("Orb", position);
    AddMesh(orb, mesh, nullptr);
    AddTrail(orb.AddChild("Trail"), nullptr).settings.startColor = kShield;
}

/// The shield turns about y, so it is made of dots and particles, which always face the camera.
void BuildShield(SceneObject& object) {
    static const MeshPtr bubble = MeshBuilder().Dot({0, 0}, 0.46f, kShield.WithAlpha(0.25f), 0.0f).Build();
    auto& shield = object.Add<DoubleLife>();
    AddSound(object, Sound::Shield);

    shield.trail = object.AddChild("Trail");
    AddMesh(*shield.trail, bubble, nullptr);
    // The orbs sit opposite each other at x 0.5, just past the bubble's radius of 0.46. Their
    // heights differ, so they do not circle on one level when the shield turns.
    AddShieldOrb(*shield.trail, {0.5f, 0.14f, 0.0f});
    AddShieldOrb(*shield.trail, {-0.5f, -0.14f, 0.0f});

    // Starts inactive, so the ring, which plays on waking, does not go off while the shield is
    // being built.
    shield.ball = object.AddChild("Ball").SetActive(false);
    AddParticles(*shield.ball,
                 {.playOnWake = true,
                  .burst = 1,
                  .lifetime = {1.0f},
                  .size = {0.05f},
                  .startColor = kShield,
                  .endSize = 1.0f,
                  .endAlpha = 0.0f,
                  .worldSpace = false},
                 nullptr, ParticleShape::Ring);
}

void BuildAura(SceneObject& aura) {
    // The pale star is smaller and 0.02 nearer than the gold one, which leaves a gold rim showing
    // around it. Both stay behind kActorFront, so the aura does not cover an actor drawn there.
    static const MeshPtr mesh =
        MeshBuilder()
            .Glow({0, 0}, 1.2f, kGold.WithAlpha(0.8f))
            .Flat(outline::Rounded(outline::Star(10, 0.56f, 0.4f), 0.03f), kGold, kActorFront + 0.04f)
            .Flat(outline::Star(10, 0.45f, 0.34f), Color::Hex(0xFFF3B8), kActorFront + 0.02f)
            .Build();
    AddMesh(aura, mesh, nullptr);
    AddParticles(aura.AddChild("Sparkles"),
                 {.playOnWake = true,
                  .loop = true,
                  .rate = 30.0f,
                  .lifetime = {0.4f, 0.7f},
                  .speed = {0.5f, 1.4f},
                  .size = {0.14f, 0.28f},
                  .spin = {-180.0f, 180.0f},
                  .radius = {0.4f},
                  .palette = {kGold, kShield, Color::White()}},
                 nullptr, ParticleShape::Sparkle);
}

void BuildPortal(SceneObject& portal) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Glow({0, 0}, 1.4f, kPortal.WithAlpha(0.8f))
                                    .Flat(outline::Circle(0.7f, {}, 40), kInk, kActorFront + 0.04f)
                                    .Loop(outline::Circle(0.7f, {}, 40), 0.05f, kPortal, kActorFront)
                                    .Loop(outline::Circle(0.54f, {}, 40), 0.02f, kShield, kActorFront)
                                    .Build();
    AddMesh(portal, mesh, nullptr);
    // The negative speed pulls the sparkles inward: from radius 1.0 they travel 1.6 * 0.4 = 0.64
    // in their lifetime and end about 0.36 from the centre, inside the inner ring.
    AddParticles(portal.AddChild("Swirl"),
                 {.playOnWake = true,
                  .loop = true,
                  .rate = 50.0f,
                  .lifetime = {0.4f},
                  .speed = {-1.6f},
                  .size = {0.12f, 0.22f},
                  .radius = {1.0f},
                  .palette = {kPortal, kShield, Color::White()},
                  .worldSpace = false},
                 nullptr, ParticleShape::Sparkle);
}

}  // namespace

void RegisterHeroEffects() {
    for (const Template& effect :
         {Template{"RIP", BuildMarker}, Template{"DoubleLife", BuildShield},
          Template{"SuperModePrefab", BuildAura}, Template{"heroPortal", BuildPortal}}) {
        // The template's own name is the key, so renaming one also changes the path by which it
        // must be loaded.
        Resources<Template>::Register(effect.name, effect);
    }
}

}  // namespace brimblet::content
