/*
 * Builds the meshes of the things found at a checkpoint, from coin and gift cube to padlock, sofa,
 * price box and tags. Each public function builds its mesh on the first call and returns a
 * reference to that shared copy afterwards. Smaller z is nearer the viewer, and details are
 * layered in steps of about 0.02 so that they clear the surface beneath. Colours given as a bare
 * Role are left to the material that the mesh is drawn with; the others bring their own source.
 */
#include "content/objects/CheckPointArt.h"

#include "content/look/Materials.h"
#include "engine/render/MeshBuilder.h"

namespace brimblet::content::art {
namespace {

using namespace outline;

constexpr float kBoxFront = -0.5f;
// Emblems lie here, just clear of the front that the gift cube and the price box share. Moving
// kBoxFront moves this and kTagFront along with it.
constexpr float kMark = kBoxFront - 0.02f;
constexpr float kTagFront = kMark - 0.02f;
constexpr float kPadlockFront = 0.05f;
constexpr Vec2 kTagEnd{0.3f, 0.0f};
constexpr float kTagRadius = 0.17f;

// A solid starts at `z` and goes back from there by `depth`, so `z` is its front.
SolidStyle Inked(const Paint& fill, float z, float depth) {
    return {.fill = fill, .z = z, .depth = depth, .ink = paints::Panel()};
}

// Returns the unfinished builder, so that a caller adds its own mark on top before calling Build.
MeshBuilder Tag() {
    MeshBuilder mesh;
    mesh.Dab(-kTagEnd, kTagEnd, kTagRadius, paints::Panel(), kTagFront);
    return mesh;
}

// Traces the U as one closed outline: over the outer bend from right to left, down and across the
// left leg, back along the inner bend, then round the right leg. The inner arc runs the other way,
// or the outline would cross itself. The left leg reaches -0.4 and the right only -0.1. In depth
// it fills 0.15 to 0.31, inside the body's 0.05 to 0.45.
MeshPtr BuildShackle() {
    constexpr Vec2 kBend{0.0f, 0.06f};
    Outline bow = Arc(kBend, Vec2(0.31f), 0.0f, 180.0f, 12);
    bow.insert(bow.end(), {{-0.31f, -0.4f}, {-0.17f, -0.4f}});
    const Outline inner = Arc(kBend, Vec2(0.17f), 180.0f, 0.0f, 12);
    bow.insert(bow.end(), inner.begin(), inner.end());
    bow.insert(bow.end(), {{0.17f, -0.1f}, {0.31f, -0.1f}});
    const Paint steel = paints::PanelText().Mixed(paints::Panel(), 0.14f);
    return MeshBuilder().Solid(bow, Inked(steel, kPadlockFront + 0.1f, 0.16f)).Build();
}

MeshPtr BuildSofa() {
    // Every front lies behind the hero's, so that the arms never hide a hero on the seat.
    const Paint cloth = paints::Highlight().Mixed(paints::Panel(), 0.38f);
    const Paint cushion = paints::Highlight().Mixed(Color::White(), 0.35f);
    const Paint wood(Role::Fill, materials::Wall());
    MeshBuilder mesh;
    mesh.Solid(Rectangle({-0.88f, 0.25f}, {0.88f, 0.98f}, 0.24f), Inked(cloth, 0.3f, 0.2f));
    for (const float x : {-0.45f, 0.0f, 0.45f})
        mesh.Dot({x, 0.77f}, 0.025f, paints::Panel().Faded(0.5f), 0.28f);
    mesh.Place({-0.44f, 0.62f}, 14.0f)
        .Solid(Box(0.33f, 0.33f, 0.1f), Inked(paints::PanelText(), 0.08f, 0.15f));
    // Only the right half is written out, as foot, cushion and arm; the mirrored pass gives the
    // left. The two cushions meet at x 0. The arms, at z -0.39, are foremost and cover the
    // cushions' outer ends. The cushion's top is kSofaSeat.y, so seat and picture move together.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Place({}, 0.0f, {side, 1.0f})
            .Solid(Rectangle({0.72f, 0.0f}, {0.84f, 0.14f}, 0.025f), Inked(wood, -0.3f, 0.1f))
            .Solid(Rectangle({0.0f, 0.23f}, {0.73f, kSofaSeat.y}, 0.09f), Inked(cushion, -0.34f, 0.65f))
            .Solid(Rectangle({0.71f, 0.11f}, {1.0f, 0.62f}, 0.14f), Inked(cloth, -0.39f, 0.7f));
    }
    // Clears the mirroring, which would otherwise stay in force for the base. The base lies in
    // front of the cushions and hides their lower edge.
    return mesh.Place({})
        .Solid(Rectangle({-0.76f, 0.11f}, {0.76f, 0.27f}, 0.03f), Inked(cloth, -0.36f, 0.6f))
        .Build();
}

}  // namespace

const MeshPtr& Coin() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Solid(Circle(0.15f), {.depth = 0.07f, .inkWeight = 0.8f})
                                    .Dab({0.0f, -0.05f}, {0.0f, 0.05f}, 0.028f, Role::Accent)
                                    .Build();
    return mesh;
}

// The disc is as deep as its distance from the box, -0.52 to -0.5, so it sits flush on the front.
// The stroke on it takes the box's own fill.
const MeshPtr& GiftCube() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Solid(Box(kGiftCubeSize, kGiftCubeSize, 0.12f), {.z = kBoxFront, .depth = kGiftCubeSize})
            .Solid(Circle(0.22f), {.fill = Role::Accent, .z = kMark, .depth = 0.02f, .inkWeight = 0.8f})
            .Dab({0.0f, -0.08f}, {0.0f, 0.08f}, 0.04f, Role::Fill, kTagFront)
            .Build();
    return mesh;
}

// The glow reaches well beyond the body. Dot and stroke overlap at one depth and read as a single
// keyhole.
const MeshPtr& PadlockBody() {
    constexpr float kKeyhole = kPadlockFront - 0.02f;
    static const MeshPtr mesh = MeshBuilder()
                                    .Glow({0.0f, 0.1f}, 1.5f, Paint(Role::Fill).Faded(0.4f))
                                    .Solid(Box(0.95f, 0.74f, 0.18f), {.z = kPadlockFront, .depth = 0.4f})
                                    .Dot({0.0f, 0.06f}, 0.095f, paints::Panel(), kKeyhole)
                                    .Dab({0.0f, 0.0f}, {0.0f, -0.16f}, 0.045f, paints::Panel(), kKeyhole)
                                    .Dab({-0.36f, 0.22f}, {-0.36f, 0.02f}, 0.025f, Role::Accent, kKeyhole)
                                    .Build();
    return mesh;
}

const MeshPtr& Shackle() {
    static const MeshPtr mesh = BuildShackle();
    return mesh;
}

const MeshPtr& Sofa() {
    static const MeshPtr mesh = BuildSofa();
    return mesh;
}

const MeshPtr& PriceBox() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Solid(Box(kPriceBoxSize.x, kPriceBoxSize.y, 0.18f), Inked(paints::PanelText(), kBoxFront, 0.9f))
            .Build();
    return mesh;
}

// The corners go round once from the bottom tip and are then rounded. The cross is centred at y
// 0.01, and the shield's colour is a fixed one with no material behind it.
const MeshPtr& ShieldEmblem() {
    static const MeshPtr mesh = MeshBuilder()
                                    .Solid(Rounded({{0.0f, -0.31f},
                                                    {0.24f, -0.13f},
                                                    {0.26f, 0.2f},
                                                    {0.0f, 0.29f},
                                                    {-0.26f, 0.2f},
                                                    {-0.24f, -0.13f}},
                                                   0.06f),
                                           Inked(Paint(kShieldColor, nullptr), kMark, 0.01f))
                                    .Dab({-0.1f, 0.01f}, {0.1f, 0.01f}, 0.03f, paints::PanelText(), kTagFront)
                                    .Dab({0.0f, -0.09f}, {0.0f, 0.11f}, 0.03f, paints::PanelText(), kTagFront)
                                    .Build();
    return mesh;
}

// The corner at (0.18, 0.085) cuts the notch, halfway between the flag's lower edge at -0.08 and
// its upper at 0.25. The pole overlaps the cloth's left edge, so no gap opens between them.
const MeshPtr& FlagEmblem() {
    static const MeshPtr mesh =
        MeshBuilder()
            .Solid(
                Rounded({{-0.19f, -0.08f}, {0.3f, -0.08f}, {0.18f, 0.085f}, {0.3f, 0.25f}, {-0.19f, 0.25f}},
                        0.03f),
                Inked(Role::Fill, kMark, 0.01f))
            .Dab({-0.2f, -0.27f}, {-0.2f, 0.26f}, 0.032f, paints::Panel(), kTagFront)
            .Build();
    return mesh;
}

// The coin sits at the centre of the tag's rounded left end and leaves the rest clear. Its colours
// name materials::Coin() outright, so they match real coins whatever material draws the tag.
const MeshPtr& CoinTag() {
    constexpr float kCoinX = -0.3f;
    static const MeshPtr mesh =
        Tag()
            .Dot({kCoinX, 0.0f}, 0.1f, Paint(Role::Fill, materials::Coin()), kTagFront)
            .Dab({kCoinX, -0.04f}, {kCoinX, 0.04f}, 0.02f, Paint(Role::Accent, materials::Coin()), kTagFront)
            .Build();
    return mesh;
}

const MeshPtr& VideoTag() {
    static const Outline play{{-0.05f, -0.08f}, {0.1f, 0.0f}, {-0.05f, 0.08f}};
    // The triangle is filled and then outlined with the same paint, which thickens it and softens
    // its corners.
    static const MeshPtr mesh = Tag()
                                    .Flat(play, paints::PanelText(), kPriceFront)
                                    .Loop(play, 0.02f, paints::PanelText(), kPriceFront)
                                    .Build();
    return mesh;
}

const MeshPtr& TagVeil() {
    // In front of what is drawn at kPriceFront, so the veil dims the tag's marks along with the
    // tag.
    constexpr float kFront = kPriceFront - 0.02f;
    constexpr Vec2 kBadge{0.42f, 0.17f};
    constexpr Vec2 kRising{0.04f, 0.04f};
    constexpr Vec2 kFalling{0.04f, -0.04f};
    // The veil has the tag's exact shape, and the badge with its cross sits at the upper right
    // end. All of it shares one z, so the parts are added from back to front: veil, badge, cross.
    static const MeshPtr mesh =
        MeshBuilder()
            .Dab(-kTagEnd, kTagEnd, kTagRadius, paints::PanelText().Faded(0.45f), kFront)
            .Dot(kBadge, 0.105f, paints::Panel(), kFront)
            .Dab(kBadge - kRising, kBadge + kRising, 0.016f, paints::PanelText(), kFront)
            .Dab(kBadge - kFalling, kBadge + kFalling, 0.016f, paints::PanelText(), kFront)
            .Build();
    return mesh;
}

}  // namespace brimblet::content::art
