/*
 * Draws the monsters out of simple shapes and keeps one finished copy of each picture. A Draw
 * function starts from a halo, adds limbs, trunk and mouth, and hands the builder to WithEyes,
 * which adds the eyes and builds the meshes. The pupils go into a mesh of their own so that they
 * can move while the eyes and lids stay put. Smaller z is nearer the viewer, which is what layers
 * the parts.
 */
#include "content/objects/MonsterArt.h"

#include <initializer_list>

#include "content/look/Materials.h"
#include "engine/render/MeshBuilder.h"

namespace brimblet::content::art {
namespace {

// Limbs lie 0.04 behind the actors' front, so that the trunk can cover their roots. Pupils, lids
// and brows follow one another forwards in steps of 0.01, so that a lid hides the top of a pupil.
constexpr float kLimbFront = kActorFront + 0.04f;
constexpr float kPupilFront = kDetailFront - 0.01f;
constexpr float kLidFront = kDetailFront - 0.02f;
constexpr float kBrowFront = kDetailFront - 0.03f;

const SolidStyle kTrunk{.depth = 0.3f};
const SolidStyle kBone{.fill = Role::Accent, .z = kLimbFront, .depth = 0.05f, .inkWeight = 0.85f};
const SolidStyle kLimb{.fill = Role::Shade, .z = kLimbFront, .depth = 0.05f, .inkWeight = 0.9f};

struct Eye {
    Vec2 centre;
    float radius;
    /// How steeply its brow falls to the right.
    float frown;
};

MeshBuilder Halo(float radius) {
    MeshBuilder mesh;
    // This paint names its own material, where the trunk and limbs give just a role and take the
    // colours of the material that draws them.
    mesh.Glow({0.0f, 0.0f}, radius, Paint(Role::Glow, materials::Danger()).Faded(0.75f));
    return mesh;
}

void AddTeeth(MeshBuilder& mesh, Vec2 gum, int count, float size) {
    // The row is centred on `gum`. Three teeth of 0.07 start at -0.105, -0.035 and 0.035 from it
    // and end at 0.105, with tips 0.0595 below.
    const Vec2 left = gum - Vec2{size * static_cast<float>(count) * 0.5f, 0.0f};
    for (int i = 0; i < count; ++i) {
        const Vec2 root = left + Vec2{size * static_cast<float>(i), 0.0f};
        mesh.Flat({root, root + Vec2{0.5f, -0.85f} * size, root + Vec2{size, 0.0f}}, Role::Accent,
                  kPupilFront);
    }
    // Twice the gum less the left end is the right end, so this line covers the whole row of
    // roots.
    mesh.Dab(left, gum * 2.0f - left, 0.012f, Role::Pupil, kBrowFront);
}

Figure WithEyes(MeshBuilder& body, std::initializer_list<Eye> eyes) {
    MeshBuilder pupils;
    for (const auto& [centre, radius, frown] : eyes) {
        // Works in units of the eye's radius, so that brow and lid grow with the eye.
        const auto at = [origin = centre, unit = radius](float x, float y) {
            return origin + Vec2{x, y} * unit;
        };
        // A frown of 0.4 puts the left end at 1.1 and the right at 0.3. A pair of eyes takes
        // opposite signs, so that both brows fall towards the middle. Keep the frown within 0.55
        // either way, or a brow end rises past the lid's top edge at 1.25.
        const Vec2 browLeft = at(-1.05f, 0.7f + frown);
        const Vec2 browRight = at(1.05f, 0.7f - frown);
        body.Dot(centre, radius, Role::Accent)
            .Flat({browLeft, browRight, at(1.05f, 1.25f), at(-1.05f, 1.25f)}, Role::Fill, kLidFront)
            .Dab(browLeft, browRight, 0.012f + radius * 0.06f, Role::Pupil, kBrowFront);
        pupils.Dot(at(0.0f, -0.1f), radius * 0.5f, Role::Pupil, kPupilFront);
    }
    // The list must not be empty, as the first eye sets the glance for the figure. Sideways, 0.45
    // of a radius and the pupil's own 0.5 stay just inside the eye.
    return {body.Build(), pupils.Build(), eyes.begin()->radius * 0.45f};
}

void AddFeet(MeshBuilder& mesh) {
    for (const float x : {-0.1f, 0.1f}) {
        // The feet reach up to -0.08, past the lower edge of both trunks that use them, so that no
        // gap shows.
        mesh.Solid(outline::Rectangle({x - 0.06f, -kFeet}, {x + 0.06f, -0.08f}, 0.03f), kLimb);
    }
}

Figure DrawWalker() {
    MeshBuilder mesh = Halo(0.58f);
    AddFeet(mesh);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Solid({{side * 0.05f, 0.21f}, {side * 0.165f, 0.21f}, {side * 0.17f, 0.37f}}, kBone);
    }
    mesh.Solid(outline::Rectangle({-0.195f, -0.135f}, {0.195f, 0.24f}, 0.09f), kTrunk);
    AddTeeth(mesh, {0.0f, -0.035f}, 3, 0.07f);
    return WithEyes(mesh, {{{-0.082f, 0.08f}, 0.066f, 0.4f}, {{0.082f, 0.08f}, 0.066f, -0.4f}});
}

Figure DrawBomber() {
    MeshBuilder mesh = Halo(0.58f);
    AddFeet(mesh);
    // The fuse must end at `kFuseTip`, since the spark is placed there separately.
    mesh.Path({{0.0f, 0.32f}, {0.035f, 0.39f}, kFuseTip}, 0.016f, Role::Ink)
        .Solid(outline::Rectangle({-0.075f, 0.25f}, {0.075f, 0.34f}, 0.02f), kBone)
        .Solid(outline::Rectangle({-0.2f, -0.145f}, {0.2f, 0.285f}, 0.19f), kTrunk)
        .Path({{-0.09f, -0.07f}, {-0.045f, -0.03f}, {0.0f, -0.07f}, {0.045f, -0.03f}, {0.09f, -0.07f}},
              0.011f, Role::Accent);
    return WithEyes(mesh, {{{-0.078f, 0.09f}, 0.063f, 0.45f}, {{0.078f, 0.09f}, 0.063f, -0.45f}});
}

Figure DrawGhost() {
    MeshBuilder mesh = Halo(0.62f);
    mesh.Solid(outline::Box(0.44f, 0.43f, 0.13f), kTrunk);
    AddTeeth(mesh, {0.0f, -0.115f}, 2, 0.075f);
    return WithEyes(mesh, {{{0.0f, 0.035f}, 0.115f, 0.0f}});
}

Figure DrawBigGhost() {
    MeshBuilder mesh = Halo(0.95f);
    for (const float x : {-0.19f, 0.0f, 0.19f}) {
        // The outer horns lean outwards, from 0.19 at the root to 0.228 at the tip, and the middle
        // one is straight and taller.
        mesh.Solid({{x - 0.08f, 0.28f}, {x + 0.08f, 0.28f}, {x * 1.2f, x == 0.0f ? 0.47f : 0.43f}}, kBone);
    }
    mesh.Solid(outline::Box(0.7f, 0.64f, 0.14f), {.depth = 0.45f})
        .Dab({-0.17f, -0.17f}, {0.17f, -0.17f}, 0.07f, Role::Pupil);
    AddTeeth(mesh, {0.0f, -0.105f}, 4, 0.095f);
    return WithEyes(mesh, {{{-0.15f, 0.08f}, 0.1f, 0.4f}, {{0.15f, 0.08f}, 0.1f, -0.4f}});
}

Figure DrawRusher() {
    MeshBuilder mesh = Halo(0.62f);
    mesh.Solid({{0.18f, -0.12f}, {0.34f, -0.05f}, {0.44f, 0.14f}, {0.31f, 0.07f}, {0.2f, 0.07f}}, kBone);
    for (const float x : {-0.15f, 0.03f}) {
        // The spikes lean to the left, away from the way it faces.
        mesh.Solid({{x - 0.05f, 0.17f}, {x + 0.14f, 0.17f}, {x - 0.1f, 0.35f}}, kLimb);
    }
    const Outline trunk{{-0.29f, -0.22f}, {0.2f, -0.22f}, {0.28f, 0.21f}, {-0.21f, 0.21f}};
    mesh.Solid(outline::Rounded(trunk, 0.09f), kTrunk);
    AddTeeth(mesh, {0.06f, -0.115f}, 3, 0.07f);
    return WithEyes(mesh, {{{0.09f, 0.035f}, 0.088f, 0.5f}});
}

}  // namespace

const Figure& Walker() {
    // Built on the first call, so that the materials are not asked for while the program's globals
    // are still being set up. The reference stays good until the program ends.
    static const Figure figure = DrawWalker();
    return figure;
}

const Figure& Bomber() {
    static const Figure figure = DrawBomber();
    return figure;
}

const Figure& Ghost() {
    static const Figure figure = DrawGhost();
    return figure;
}

const Figure& BigGhost() {
    static const Figure figure = DrawBigGhost();
    return figure;
}

const Figure& Rusher() {
    static const Figure figure = DrawRusher();
    return figure;
}

const MeshPtr& Wing() {
    // The left wing is this same mesh under a negative x scale, so the joint must stay at x = 0.
    static const MeshPtr mesh = MeshBuilder()
                                    .Solid({{0.0f, -0.08f},
                                            {0.09f, -0.03f},
                                            {0.15f, -0.09f},
                                            {0.21f, 0.01f},
                                            {0.33f, -0.01f},
                                            {0.25f, 0.22f},
                                            {0.0f, 0.08f}},
                                           kLimb)
                                    .Build();
    return mesh;
}

const MeshPtr& Spark() {
    // It lies as far forward as the brows, in front of the body that carries it.
    static const MeshPtr mesh =
        MeshBuilder()
            .Solid(outline::Star(6, 0.095f, 0.045f), {.fill = Paint(Role::Fill, materials::Coin()),
                                                      .z = kBrowFront,
                                                      .depth = 0.01f,
                                                      .inkWeight = 0.6f})
            .Build();
    return mesh;
}

}  // namespace brimblet::content::art
