/*
 * Draws the meshes of platforms, hazards and push blocks and attaches them to scene objects. Each
 * Add function keeps its mesh in a local static, so the geometry is built on the first call and
 * shared by later objects, while the material is handed over separately through `AddMesh`. Shapes
 * are laid out round the object's origin. A smaller z lies nearer the viewer, so marks get a
 * slightly smaller one than the face they decorate.
 */
#include "content/objects/MoverLooks.h"

#include <map>

#include "content/look/Materials.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace brimblet::content {
namespace {

using namespace outline;

/// What can be stood on has its front in the plane of the blocks' fronts.
constexpr float kFront = -0.5f;
// At -0.52 against the front's -0.5, so that marks do not lie in the same plane as the face.
constexpr float kMark = kFront - 0.02f;
constexpr float kCorner = 0.12f;

/// The colour of whatever sends the hero upward. The field's own material only draws beams.
Paint Lift() {
    return {Role::Fill, materials::AntiGravity()};
}

MeshPtr ElasticMesh() {
    MeshBuilder mesh;
    mesh.Solid(Box(kPlatformSize.x, kPlatformSize.y, 0.2f), {.fill = Lift(), .z = kFront, .depth = 1.0f});
    mesh.Solid(Rectangle({-0.5f, 0.26f}, {0.5f, 0.5f}, kCorner),
               {.fill = Lift().Mixed(Color::White(), 0.7f), .z = kMark, .depth = 0.02f});
    // The same points are drawn twice, wide in ink and then narrow in white, so that ink is left
    // as a rim along both sides of the spring.
    const Outline spring{{-0.2f, -0.36f}, {0.2f, -0.36f}, {-0.2f, -0.24f}, {0.2f, -0.12f},
                         {-0.2f, 0.0f},   {0.2f, 0.12f},  {-0.2f, 0.12f}};
    mesh.Path(spring, 0.052f, paints::Ink(), kMark).Path(spring, 0.028f, Color::White(), kMark);
    return mesh.Build();
}

MeshPtr SpikesMesh() {
    constexpr int kSpikes = 4;
    constexpr float kHalfWidth = 0.115f;
    const float base = kPlatformSize.y / 2;
    MeshBuilder mesh;
    mesh.Glow({-0.3f, base + 0.1f}, {0.3f, base + 0.1f}, 0.6f);
    for (int i = 0; i < kSpikes; ++i) {
        // Centres fall at -0.345, -0.115, 0.115 and 0.345. They are two half-widths apart, so
        // neighbours touch at the base, and the row spans -0.46 to 0.46 on a platform that reaches
        // 0.5.
        mesh.Place({static_cast<float>(2 * i + 1 - kSpikes) * kHalfWidth, base})
            .Solid({{-kHalfWidth, 0.0f}, {kHalfWidth, 0.0f}, {0.0f, 0.34f}},
                   {.z = -0.47f, .depth = 0.12f, .inkWeight = 0.8f})
            .Dab({-0.035f, 0.06f}, {-0.01f, 0.16f}, 0.011f, Role::Accent, -0.48f);
    }
    return mesh.Build();
}

MeshPtr BladeMesh(float radius) {
    // The cast drops the fraction: radius 0.22 gives 6 + 2 = 8 teeth, and 0.5 gives 6 + 6 = 12.
    const int teeth = 6 + static_cast<int>(radius * 12.0f);
    return MeshBuilder()
        .Glow({}, radius + 0.45f)
        .Solid(Star(teeth, radius, radius * 0.7f, 0.7f), {.z = -0.56f, .depth = 0.05f})
        .Dot({}, radius * 0.34f, Role::Accent, -0.58f)
        .Dot({}, radius * 0.15f, Role::Fill, -0.58f)
        .Build();
}

MeshPtr PushBlockMesh() {
    MeshBuilder mesh;
    mesh.Solid(Box(kPushBlockSize.x, kPushBlockSize.y, kCorner), {.z = kFront, .depth = 1.0f});
    // One closed contour, mirrored about both axes. The tips at 0.62 stay inside the block's
    // half-width of 0.95.
    const Outline arrow{{-0.62f, 0.0f}, {-0.24f, -0.34f}, {-0.24f, -0.13f}, {0.24f, -0.13f}, {0.24f, -0.34f},
                        {0.62f, 0.0f},  {0.24f, 0.34f},   {0.24f, 0.13f},   {-0.24f, 0.13f}, {-0.24f, 0.34f}};
    mesh.Solid(Rounded(arrow, 0.05f), {.fill = Role::Accent, .z = kMark, .depth = 0.02f});
    return mesh.Build();
}

}  // namespace

void AddPlatformLook(SceneObject& object) {
    static const MeshPtr mesh =
        MeshBuilder()
            .Solid(Box(kPlatformSize.x, kPlatformSize.y, kCorner), {.z = kFront, .depth = 1.0f})
            .Build();
    AddMesh(object, mesh, materials::SlashVeins());
}

void AddElasticLook(SceneObject& object) {
    static const MeshPtr mesh = ElasticMesh();
    AddMesh(object, mesh, materials::SlashVeins());
}

void AddSpikesLook(SceneObject& object) {
    static const MeshPtr mesh = SpikesMesh();
    AddMesh(object, mesh, materials::Danger());
}

void AddBladeLook(SceneObject& object, float radius) {
    static std::map<float, MeshPtr> meshes;
    // Looking up a new radius inserts an empty pointer, which the next line fills. The key is the
    // exact float, so two radii that differ by a rounding step get a mesh each.
    MeshPtr& mesh = meshes[radius];
    if (!mesh) mesh = BladeMesh(radius);
    AddMesh(object, mesh, materials::Danger());
}

void AddArmLook(SceneObject& object) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Dab({}, {kOrbit, 0.0f}, 0.045f, paints::Ink(), kMark)
                                    .Dot({}, 0.13f, paints::Ink(), kMark)
                                    .Dot({}, 0.08f, Role::Fill, kMark)
                                    .Build();
    AddMesh(object, mesh, materials::Danger());
}

void AddEmitterLook(SceneObject& object) {
    static const MeshPtr mesh = MeshBuilder()
                                    .Solid(Rectangle({-0.5f, -0.06f}, {0.5f, 0.06f}, 0.05f),
                                           {.fill = Lift(), .z = -0.3f, .depth = 0.5f})
                                    .Build();
    AddMesh(object, mesh, materials::SlashVeins());
}

void AddPushBlockLook(SceneObject& object) {
    static const MeshPtr mesh = PushBlockMesh();
    AddMesh(object, mesh, materials::PointVeins());
}

}  // namespace brimblet::content
