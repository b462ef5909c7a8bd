/*
 * Gives scene objects the look of the shaft: blocks, walls, the level lines and the digits of a
 * level number. Blocks and wall areas go in as Block components; the rest is meshes put on through
 * AddMesh. The lines and digits depend on no argument, so their meshes are built once, on first
 * use, and shared. The wall mesh depends on height and width and is built anew for each call.
 */
#include "content/look/Tower.h"

#include <string>

#include "content/look/Blocks.h"
#include "content/look/Materials.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Fonts.h"

namespace brimblet::content {
namespace {

// Sets the width of the two line looks only. AddWallsLook takes its own halfWidth, 3 by default,
// and the lines reach the walls just as long as the two agree.
constexpr float kShaftHalfWidth = 3.0f;
/// Just in front of the blocks, whose ends they hide.
constexpr float kWallFront = kBlockFront - 0.03f;
/// Enough to fill the sides of a wide screen.
constexpr float kWallThickness = 30.0f;

/// Marks like a ruler's, which show the climb where nothing else does.
void AddWallTicks(MeshBuilder& mesh, float halfWidth, float halfHeight) {
    constexpr float kRadius = 0.012f;
    constexpr float kZ = kWallFront - 0.01f;
    // Stops short of the wall's ends: a half height of 10 gives whole marks from -9 to 9, and the
    // last half mark at 9.5. Below a half height of 1 this is -1 and the loop adds nothing.
    const int last = static_cast<int>(halfHeight) - 1;
    for (int unit = -last; unit <= last; ++unit) {
        const auto y = static_cast<float>(unit);
        mesh.Dab({halfWidth + 0.13f, y}, {halfWidth + 0.27f, y}, kRadius, Role::Accent, kZ);
        mesh.Dab({halfWidth + 0.13f, y + 0.5f}, {halfWidth + 0.18f, y + 0.5f}, kRadius, Role::Accent, kZ);
    }
}

// The negative x scale mirrors the digit, which the half turn then undoes. The turn also reverses
// depth, so the thin face plate sits at the body's highest z: the body fills -3.7 to -2.62 and the
// plate -2.62 to -2.6.
MeshPtr BuildDigit(int digit) {
    constexpr float kEm = 1.6f;
    constexpr float kFattening = 0.04f;
    constexpr float kHalfHeight = 0.39f;
    constexpr float kDepth = 1.1f;
    constexpr float kFaceDepth = 0.02f;
    // Turned half round at z -2, this puts the face at z 0.6.
    constexpr float kFaceZ = -2.6f;
    // Under the floor of the checkpoint room, whose sofa would hide half of it.
    constexpr float kDrop = 0.7f;
    const Fonts::Outlines glyph = Fonts::OutlinesOf(std::to_string(digit), 0.002f);
    Shape shape;
    for (const Outline& contour : outline::Tidied(glyph.contours)) {
        shape.push_back(
            outline::Placed(outline::Grown(contour, kFattening), {-0.5f * glyph.advance, -kHalfHeight}));
    }
    const MaterialPtr& style = materials::MainCamera();
    const Paint ink = Paint("_SkyTop", style).Mixed(paints::Ink(), 0.8f);
    const Paint flank = Paint(Role::Shade, materials::Rigid());
    return MeshBuilder()
        .Place({0.0f, -kDrop}, 0.0f, {-kEm, kEm})
        .SolidShape(shape, {.fill = flank,
                            .z = kFaceZ - kDepth,
                            .depth = kDepth - kFaceDepth,
                            .inkWeight = 0.7f,
                            .ink = ink})
        .SolidShape(
            shape,
            {.fill = Paint("_Number", style), .z = kFaceZ - kFaceDepth, .depth = kFaceDepth, .ink = ink})
        .Build();
}

}  // namespace

void AddBlockLook(SceneObject& object, Vec2 size) {
    object.Add<Block>(Rect{-0.5f * size.x, -0.5f * size.y, size.x, size.y}, Block::Kind::Rigid);
}

void AddWallsLook(SceneObject& object, float height, float halfWidth) {
    const Rect right{halfWidth, -0.5f * height, kWallThickness, height};
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // Place stays in force for what is added next, so the wall and its ticks are worked out
        // for the right side and mirrored for the left. The ticks must therefore follow it.
        mesh.Place({}, 0.0f, {side, 1.0f})
            .Scenery({outline::Rectangle(right.Min(), right.Max())}, kWallFront);
        AddWallTicks(mesh, halfWidth, 0.5f * height);
        // For side -1 and a half width of 3 this starts at x -3 with width -30, running outwards
        // from the inner edge as the mirrored mesh does.
        object.Add<Block>(Rect{side * right.x, right.y, side * right.width, height}, Block::Kind::Wall);
    }
    AddMesh(object, mesh.Build(), materials::Wall());
}

void AddOpenLineLook(SceneObject& object) {
    static const MeshPtr dashes = [] {
        constexpr int kDashes = 20;
        constexpr float kPitch = 2.0f * kShaftHalfWidth / kDashes;
        MeshBuilder mesh;
        for (int dash = 0; dash < kDashes; ++dash) {
            // Centres the row: with a pitch of 0.3 the dashes stand from -2.85 to 2.85, half a
            // pitch from either wall.
            const float x = kPitch * (static_cast<float>(dash) + 0.5f) - kShaftHalfWidth;
            mesh.Dab({x - 0.08f, 0.0f}, {x + 0.08f, 0.0f}, 0.022f, paints::Guide(), -0.1f);
        }
        return mesh.Build();
    }();
    // No material is needed, as the mesh is coloured from paints and not by a bare Role.
    AddMesh(object, dashes, nullptr);
}

void AddPassedLineLook(SceneObject& object) {
    static const MeshPtr floor =
        MeshBuilder()
            .Solid(outline::Box(2.0f * kShaftHalfWidth, 0.1f), {.fill = paints::Highlight(),
                                                                .z = -0.48f,
                                                                .depth = 0.96f,
                                                                .inkWeight = 0.8f,
                                                                .ink = paints::Ink()})
            .Build();
    AddMesh(object, floor, nullptr);
}

// The index is the digit itself. All ten are built on the first call, and the reference stays good
// for the rest of the program.
const std::vector<MeshPtr>& DigitMeshes() {
    static const std::vector<MeshPtr> digits = [] {
        std::vector<MeshPtr> meshes;
        for (int digit = 0; digit <= 9; ++digit) meshes.push_back(BuildDigit(digit));
        return meshes;
    }();
    return digits;
}

// Mesh and material start null; the mesh for the wanted digit has to be set on the object
// afterwards.
Template DigitTemplate() {
    return {"Digit", [](SceneObject& digit) { AddMesh(digit, nullptr, nullptr); }};
}

}  // namespace brimblet::content
