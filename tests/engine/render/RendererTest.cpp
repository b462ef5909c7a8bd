/*
 * Draws small scenes and compares single pixels with the expected colours, and counts draw calls
 * where cost matters. The fixture owns one camera and one material, which its boxes share. At
 * turns a world point into a pixel of a newly drawn frame, so a change to the scene shows in the
 * next check. Expected points lie on box faces, on ink lines or in the open sky, as seen from a
 * camera at z = -16.5.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Colors.h"
#include "support/GraphicsTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using brimblet::test::LooksLike;

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kSky = Color::Hex(0x808080);

/// Red above blue.
TexturePtr Flag() {
    // Point filtering keeps the two pixels from blending when they are drawn large.
    return std::make_shared<Texture>(Pixels{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}, Filter::Point);
}

// Overlay whose order and drawing a test chooses. No call hands it to the renderer: it is drawn
// for as long as it exists, so its scope decides which frames show it. With a camera set, it
// belongs to that camera's picture.
struct Sheet : OverlaySource {
    Sheet(int order, std::function<void(Overlay&)> draw) : order(order), draw(std::move(draw)) {}

    bool OverlayShown() const override { return true; }
    int OverlayOrder() const override { return order; }
    const Camera* OverlayCamera() const override { return camera; }
    void DrawOverlay(Overlay& overlay) override { draw(overlay); }

    int order;
    std::function<void(Overlay&)> draw;
    const Camera* camera = nullptr;
};

class RendererTest : public brimblet::test::GraphicsTest {
protected:
    RendererTest() : GraphicsTest(320, 568) {
        camera.background = kSky;
        camera.look = std::make_shared<Material>();
        camera.look->SetFloat("_Pounds", 4.0f);
        material->SetColor(Role::Ink, Color::Black())
            .SetColor(Role::Accent, kGreen)
            .SetColor(Role::Side, kBlue);
    }

    SceneObject& AddBox(Vec3 position) const {
        // Built once and shared by all boxes, which lets them be drawn together.
        static const MeshPtr box = MeshBuilder()
                                       .Solid(outline::Box(1, 1), {.z = 0, .depth = 3})
                                       .Dot({}, 0.1f, Role::Accent, 0)
                                       .Build();
        return AddMesh(World::Create("Box", position), box, material).Object();
    }

    // Captures a whole frame on each call, so Renderer::DrawCalls() afterwards refers to that
    // frame.
    Color At(Vec3 point) const {
        const glm::ivec2 pixel(camera.WorldToScreen(point));
        return Renderer::CaptureFrame().At(pixel.x, pixel.y);
    }

    Camera& camera = World::Create("Camera", {0.0f, 0.0f, -16.5f}).Add<Camera>();
    MaterialPtr material = Material::Plain(kRed);
};

TEST_F(RendererTest, DrawsASolidWithItsSideInkAndMarksAndFollowsItsMaterial) {
    SceneObject& box = AddBox({2.5f, 0.0f, 0.0f});
    EXPECT_THAT(At({2.8f, 0.3f, 0.0f}), LooksLike(kRed));
    EXPECT_THAT(At({2.5f, 0.0f, 0.0f}), LooksLike(kGreen));
    EXPECT_THAT(At({2.5f, 0.5f, 0.0f}), LooksLike(Color::Black()));
    // The box stands right of the camera, so its left side at x = 2 is in view. Halfway along its
    // depth of 3 it shows the side colour, and at the far edge the ink.
    EXPECT_THAT(At({2.0f, 0.0f, 1.5f}), LooksLike(kBlue));
    EXPECT_THAT(At({2.0f, 0.0f, 3.0f}), LooksLike(Color::Black()));
    EXPECT_THAT(At({0.0f, 0.0f, 0.0f}), LooksLike(kSky));

    // A negative scale reverses the winding of the triangles, which must not make the visible side
    // vanish.
    box.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    EXPECT_THAT(At({2.0f, 0.0f, 1.5f}), LooksLike(kBlue)) << "mirrored, it shows the same side";
    // Turned around, the box reaches towards the camera as far as z = -3, and its marked front
    // faces away.
    box.GetTransform().SetLocalAngles({0.0f, 180.0f, 0.0f});
    EXPECT_THAT(At({2.5f, 0.0f, -3.0f}), LooksLike(kRed)) << "from behind, the mark is hidden";

    // Changes the shared material in place, so the box follows without being given a new one.
    material->CopyFrom(*Material::Plain(kGreen));
    EXPECT_THAT(At({2.5f, 0.0f, -3.0f}), LooksLike(kGreen));
}

TEST_F(RendererTest, SceneryStepsIntoTheFogAndFadesToTheBackground) {
    AddMesh(World::Create("Block"),
            MeshBuilder().Scenery({outline::Rectangle({2, -1}, {3, 1})}, -0.5f).Build(), material);
    EXPECT_THAT(At({2.0f, 0.0f, 0.1f}), LooksLike(kBlue));
    // The weight of the side colour is 0.64 * 0.25 = 0.16 here, so the sky already prevails.
    EXPECT_THAT(At({2.0f, 0.0f, 5.75f}), LooksLike(Mix(kSky, kBlue, 0.64f * 0.25f)));
    EXPECT_THAT(At({2.0f, 0.0f, 10.5f}), LooksLike(kSky));
}

TEST_F(RendererTest, SpritesStandUprightAndBehindNearerSolids) {
    World::Create("Flag", {0.0f, 0.0f, 1.0f})
        .Add<SpriteRenderer>(std::make_shared<Sprite>(Sprite{.texture = Flag(), .pixelsPerUnit = 0.5f}));
    // The box needs another colour than the red half of the flag behind it, or the last check
    // would prove nothing.
    material->SetColor(Role::Fill, kGreen);
    AddBox({});
    // At half a pixel per unit the flag is 2 wide and 4 high, so heights of 1.5 and -1.5 fall into
    // its two halves, clear of the box.
    EXPECT_THAT(At({0.0f, 1.5f, 1.0f}), LooksLike(kRed));
    EXPECT_THAT(At({0.0f, -1.5f, 1.0f}), LooksLike(kBlue));
    EXPECT_THAT(At({0.3f, 0.3f, 0.0f}), LooksLike(kGreen));
}

TEST_F(RendererTest, ManyObjectsShareDrawCallsAndWhatCannotBeSeenCostsNone) {
    // Three ways not to be seen: out of view, on a layer the camera leaves out, and inactive.
    AddBox({0.0f, 40.0f, 0.0f});
    AddBox({}).SetLayer(Layer{3});
    AddBox({}).SetActive(false);
    camera.layers = MaskOf(Layer::Default);
    Renderer::CaptureFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 0);

    for (int i = 0; i < 50; ++i) AddBox({0.0f, 0.1f * static_cast<float>(i), 0.0f});
    Renderer::CaptureFrame();
    // Fifty boxes with one mesh and one material still take two calls, not two for each box.
    EXPECT_EQ(Renderer::DrawCalls(), 2);
}

TEST_F(RendererTest, TheScreenEffectRunsUnlessIdleAndAReplacementShaderPicksByTag) {
    AddBox({});
    camera.screenEffect = std::make_shared<Material>(
        std::make_shared<Shader>(Shader{.file = "silhouette", .idleProperty = "_Power"}));
    camera.screenEffect->SetColor(Role::Fill, kBlue);
    // The effect is set but "_Power" has not been raised, so it counts as idle and the box keeps
    // its own red.
    EXPECT_THAT(At({0.3f, 0.3f, 0.0f}), LooksLike(kRed));
    camera.screenEffect->SetFloat("_Power", 1.0f);
    EXPECT_THAT(At({0.3f, 0.3f, 0.0f}), LooksLike(kBlue));

    camera.screenEffect = nullptr;
    // Green marks the places where the replacement shader draws nothing.
    camera.background = kGreen;
    camera.replacementShader = Shader::Find("depth_normals");
    const Color facing = At({0.3f, 0.3f, 0.0f});
    EXPECT_NEAR(facing.r, 0.5f, 0.01f);
    // Perspective depth for planes at 2 and 60, with the face 16.5 away: 60 / 58 * (1 - 2 / 16.5)
    // is about 0.909. Red is 0.5 because the normal has no sideways part.
    EXPECT_NEAR(facing.b, 60.0f / 58.0f * (1.0f - 2.0f / 16.5f), 0.01f);
    // The new tag has no counterpart in the replacement shader, so the box is left out and the
    // background shows.
    material->SetShader(std::make_shared<Shader>(Shader{.file = "surface", .renderType = "Transparent"}));
    EXPECT_THAT(At({0.3f, 0.3f, 0.0f}), LooksLike(kGreen));
}

TEST_F(RendererTest, DepthAndNormalsAreDrawnOnlyForAnEffectThatSamplesThem) {
    AddBox({2.5f, 0.0f, 0.0f});
    // The offer alone must cost nothing; the extra call may come only with the variant that
    // samples the texture.
    camera.offersDepthNormals = true;
    camera.screenEffect = std::make_shared<Material>(Shader::Find("copy"));
    Renderer::CaptureFrame();
    const int without = Renderer::DrawCalls();

    camera.screenEffect->SetShader(Shader::Find("copy", "DEPTH_NORMALS"));
    const Color leftSide = At({2.0f, 0.0f, 1.5f});
    EXPECT_EQ(Renderer::DrawCalls(), without + 1);
    // The normal points fully left, and -1 is stored as 0, where 0 would be stored as 0.5. Blue is
    // larger than on the front because this point lies deeper.
    EXPECT_NEAR(leftSide.r, 0.0f, 0.01f);
    EXPECT_GT(leftSide.b, At({2.8f, 0.3f, 0.0f}).b);
}

TEST_F(RendererTest, OverlaysAreOrderedAmongCamerasCutByTheScissorAndMayBelongToACamera) {
    const auto fill = [](Color color, Rect scissor) {
        return [=](Overlay& overlay) {
            overlay.SetScissor(scissor);
            overlay.DrawRect({0, 0, 320, 568}, nullptr, {}, color);
        };
    };
    // Created in the reverse of their drawing order, so the order numbers must decide. The sheet
    // at -1 comes before the camera, whose background then covers it.
    const Sheet above(2, fill(kGreen.WithAlpha(0.5f), {0, 0, 10, 10}));
    const Sheet below(1, fill(kRed, {0, 0, 20, 20}));
    const Sheet covered(-1, fill(kBlue, {0, 0, 320, 568}));
    const Pixels frame = Renderer::CaptureFrame();
    // A scissor of width 10 takes in pixels 0 to 9, so pixel 10 already shows the sheet below.
    EXPECT_THAT(frame.At(9, 9), LooksLike(Mix(kRed, kGreen, 0.5f)));
    EXPECT_THAT(frame.At(10, 10), LooksLike(kRed));
    EXPECT_THAT(frame.At(20, 20), LooksLike(kSky));

    const TexturePtr flag = Flag();
    Sheet own(0, [&](Overlay& overlay) {
        overlay.DrawRect({0, 0, overlay.Size().x / 2, overlay.Size().y}, flag.get());
    });
    own.camera = &camera;
    const brimblet::test::TempFolder folder;
    // The overlay measures 40 by 20 here, so the flag fills x up to 20. Saving and loading must
    // keep the picture upright, with y counted from the bottom.
    camera.Capture(40, 20)->GetPixels().SavePng(folder.Path() / "own.png");
    const Pixels picture = Pixels::LoadPng(folder.Path() / "own.png");
    EXPECT_THAT(picture.At(5, 15), LooksLike(kRed));
    EXPECT_THAT(picture.At(5, 5), LooksLike(kBlue));
    EXPECT_THAT(picture.At(25, 5), LooksLike(kSky));
    // Capturing draws into a texture of its own and must leave the camera aimed at the screen
    // again.
    EXPECT_EQ(camera.target, nullptr);
}

}  // namespace
}  // namespace engine
