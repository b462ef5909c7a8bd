/*
 * Checks the look of styles, blocks, heroes and level digits, partly on rendered frames and partly
 * by measuring colours and meshes directly. Style n takes its materials from set n + 1, and the
 * style on show is recognised by comparing the live camera material with those sets. Legibility is
 * judged by a contrast ratio of at least 3 against both ends of each sky. Tests that capture
 * frames ask for graphics first.
 */
#include <set>

#include "content/heroes/HeroLook.h"
#include "content/look/Materials.h"
#include "content/look/Tower.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "hero/camera/CameraRenderImage.h"
#include "hero/style/BakeRepeatUV.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "hero/style/ParticleWithUnscaledTime.h"
#include "hero/style/StyleBackgroundObject.h"
#include "progress/Archive.h"
#include "support/Colors.h"
#include "support/PlayTest.h"

namespace brimblet::test {
namespace {

namespace materials = content::materials;

// The WCAG contrast ratio, from 1 for equal colours to 21 for black and white (1.05 / 0.05). The
// lighter colour is divided by the darker, so the order of the arguments does not matter.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float c) {
            // Turns an sRGB channel into linear light, since the luminance weights hold only for
            // linear values.
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        // The added 0.05 is part of the ratio's definition and keeps black from making the divisor
        // zero.
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f;
    };
    return std::max(luminance(a), luminance(b)) / std::min(luminance(a), luminance(b));
}

/// The share of a picture's rows in which its left edge has a line that stands out from `sky`.
float BorderedShare(const Pixels& picture, Color sky) {
    // A light and a dark line of two pixels each, which a row may cross at a slant.
    constexpr int kBorderWidth = 5;
    float rows = 0.0f;
    float bordered = 0.0f;
    for (int y = 0; y < picture.height; ++y) {
        int depth = 0;
        bool standsOut = false;
        for (int x = 0; x < picture.width && depth < kBorderWidth; ++x) {
            // Pixels that are not fully opaque are passed over without using up depth, so the five
            // examined pixels begin at the drawn edge and not at the margin or its smoothed rim.
            if (picture.At(x, y).a < 1.0f) continue;
            ++depth;
            standsOut = standsOut || Contrast(picture.At(x, y), sky) >= 3.0f;
        }
        // Rows without an opaque pixel count on neither side. With 40 drawn rows of which 30 have
        // a standing-out line, the share is 0.75.
        if (depth > 0) ++rows;
        if (standsOut) ++bordered;
    }
    return bordered / rows;
}

class StyleTest : public PlayTest {
protected:
    /// Told by the live colour of the sky.
    static int ShownStyle() {
        // Only the top sky colour is compared and the first match wins, so two styles with the
        // same top colour could not be told apart. A sky that belongs to no style gives -1.
        for (int style = 0; style < Archive::kArtStyleCount; ++style) {
            const Color sky = materials::OfSet(style + 1, "mainCamera")->GetColor("_SkyTop");
            if (sky == materials::MainCamera()->GetColor("_SkyTop")) return style;
        }
        return -1;
    }

    // The names are joined without a separator, so two backdrops shown at once match no single
    // expected name, and none gives an empty string.
    static std::string ShownBackdrops() {
        std::string names;
        for (const SceneObject* child : StyleBackgroundObject::singleton->Object().Children()) {
            if (child->IsActive()) names += child->Name();
        }
        return names;
    }

    static Color At(const Pixels& frame, Vec2 point) {
        const glm::ivec2 pixel(CameraRenderImage::Ins->mCamera()->WorldToScreen({point, -0.5f}));
        return frame.At(pixel.x, pixel.y);
    }
};

TEST_F(StyleTest, TheKeyStepsThroughEveryStyleWithItsBackdropAndEachIsDrawnDifferently) {
    const std::map<int, std::string> backdrops{{7, "mosaic"}, {8, "zebra"}, {9, "space"}, {12, "matrix"}};
    StartGame();
    application.NeedGraphics();
    std::set<std::vector<std::uint8_t>> skies;
    for (int style = 0; style < Archive::kArtStyleCount; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(ShownStyle(), style);
        EXPECT_EQ(Archive::ArtStyle(), style);
        // A style that is absent from the map must show no backdrop at all, which also catches one
        // left over from the style before.
        EXPECT_EQ(ShownBackdrops(), backdrops.contains(style) ? backdrops.at(style) : "");
        EXPECT_FLOAT_EQ(materials::MainCamera()->GetFloat("_Pounds"), 2.5f);
        Camera& camera = *CameraRenderImage::Ins->mCamera();
        camera.layers = MaskOf(Layer::Default);
        // insert() reports false when the same bytes are already in the set, so each picture is
        // compared with those of all earlier styles.
        EXPECT_TRUE(skies.insert(camera.Capture(4, 4)->GetPixels().rgba).second);
        Press(Key::I);
    }
    // One press per style has brought the key round to the first again.
    EXPECT_EQ(ShownStyle(), 0);
}

TEST_F(StyleTest, RandomStylesAreAmongTheLastEightNeverRepeatAndAreNotSaved) {
    Boot();
    Archive::SetArtStyle(2);
    StartGame();
    std::set<int> seen;
    for (int round = 0; round < 100; ++round) {
        const int before = ShownStyle();
        ColorStyleSwitcher::Ins->SwitchToRandomExtraStyle();
        ASSERT_NE(ShownStyle(), before);
        // If the draws are even, a hundred of them leave next to no chance that one of the eight
        // styles stays unseen.
        seen.insert(ShownStyle());
    }
    EXPECT_THAT(seen, testing::ElementsAre(5, 6, 7, 8, 9, 10, 11, 12));
    // Brings back the saved style 2, which the random ones must not have overwritten.
    ColorStyleSwitcher::Ins->RandomExtraStyleReset();
    EXPECT_EQ(ShownStyle(), 2);
    EXPECT_EQ(ShownBackdrops(), "");
}

TEST_F(StyleTest, BlocksAndHazardsStandOutFromEverySkyByFillOrInk) {
    // Starts at 1 because the set of a style is its number plus one, so set 0 belongs to none.
    for (int set = 1; set < ColorStyleSwitcher::kSetCount; ++set) {
        for (const std::string_view element : ColorStyleSwitcher::kElements) {
            if (element != "rigid" && element != "danger" && !element.starts_with("monster")) continue;
            const MaterialPtr material = materials::OfSet(set, element);
            for (const char* end : {"_SkyTop", "_SkyBottom"}) {
                const Color sky = materials::OfSet(set, "mainCamera")->GetColor(end);
                // Either colour may carry the contrast: a fill close to the sky will do if its ink
                // reaches 3, and the other way round.
                EXPECT_GE(std::max(Contrast(material->GetColor(), sky),
                                   Contrast(material->GetColor(Role::Ink), sky)),
                          3.0f)
                    << element << " of style " << set - 1;
            }
        }
    }
}

TEST_F(StyleTest, EveryHeroHasABorderThatStandsOutFromEverySky) {
    for (int skin = 0; skin < Archive::kHeroSkinCount; ++skin) {
        // Read once per skin, outside the inner loops, because the picture does not depend on the
        // style.
        const Pixels picture = content::HeroMaterial(skin)->GetTexture()->GetPixels();
        for (int set = 1; set < ColorStyleSwitcher::kSetCount; ++set) {
            for (const char* end : {"_SkyTop", "_SkyBottom"}) {
                const Color sky = materials::OfSet(set, "mainCamera")->GetColor(end);
                EXPECT_GE(BorderedShare(picture, sky), 0.75f) << "hero " << skin << " in style " << set - 1;
            }
        }
    }
}

TEST_F(StyleTest, TouchingBlocksAreDrawnWithoutASeamAndPartWhenOneGoes) {
    StartInEmptyShaft();
    application.NeedGraphics();
    content::AddBlockLook(World::Create("Left", {-2.0f, 2.0f, 0.0f}));
    SceneObject& right = World::Create("Right", {-1.0f, 2.0f, 0.0f});
    content::AddBlockLook(right);
    const Color fill = materials::Rigid()->GetColor();
    // The blocks are centred at -2 and -1, so -1.5 is their common edge. Fill colour there means
    // that neither draws its outline against the other.
    EXPECT_THAT(At(Renderer::CaptureFrame(), {-1.5f, 2.0f}), LooksLike(fill));

    right.Destroy();
    // The capture waits for a frame, in which the block goes and its neighbour can take back its
    // outline in ink.
    Step();
    const Pixels frame = Renderer::CaptureFrame();
    EXPECT_THAT(At(frame, {-1.5f, 2.0f}), LooksLike(materials::Rigid()->GetColor(Role::Ink)));
    EXPECT_THAT(At(frame, {-1.0f, 2.0f}), testing::Not(LooksLike(fill)));
}

TEST_F(StyleTest, ShadersAndMarkedParticlesRunOnWhileTheGameIsStopped) {
    StartGame();
    SceneObject& object = World::Create("Sparks");
    auto& particles = object.Add<ParticleSystem>();
    object.Add<ParticleWithUnscaledTime>();
    particles.Emit(1);
    Clock::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    // The game's time stands still, so the one particle can only have run out by unscaled time.
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(materials::MainCamera()->GetFloat("_UnscaledTime"), Clock::UnscaledNow());
}

TEST_F(StyleTest, NoDigitOfTheLevelNumberCrossesItself) {
    for (const MeshPtr& digit : content::DigitMeshes()) {
        const auto& face = digit->prisms.back();
        float inside = 0.0f;
        // Areas are summed with their sign, so a hole that runs the other way round is taken off
        // the outer contour.
        for (const Outline& contour : face.shape) inside += outline::Area(contour);
        float covered = 0.0f;
        for (auto corner = face.cover.begin(); corner != face.cover.end(); corner += 3) {
            // Triangles count without sign, so a spot covered twice adds twice and the total
            // exceeds the area inside the contours.
            covered += std::abs(outline::Area({corner, corner + 3}));
        }
        // The subtraction gives the digit's index and needs DigitMeshes() to return the same
        // container on every call.
        EXPECT_NEAR(covered, inside, 1e-3f) << &digit - content::DigitMeshes().data();
    }
}

TEST(BakeRepeatUV, RepeatsEachFaceByItsSizeOnACopyOfTheMesh) {
    const MeshPtr shared = Mesh::Cube();
    SceneObject& cube = World::Create("Cube");
    const Vec3 size{4.0f, 1.0f, 2.0f};
    cube.GetTransform().SetLocalScale(size);
    const auto& filter = cube.Add<MeshFilter>(shared);
    cube.Add<BakeRepeatUV>();
    World::RunFrame();
    for (std::size_t i = 0; i < shared->uvs.size(); ++i) {
        const Vec3 normal = shared->normals[i];
        // A face is as large as the two axes it spans. With a size of 4, 1, 2 the faces along x
        // repeat 2 by 1, those along y 4 by 2 and those along z 4 by 1.
        const Vec2 face{normal.x != 0.0f ? size.z : size.x, normal.y != 0.0f ? size.z : size.y};
        // Had the shared mesh itself been scaled, both sides would read the same changed values
        // and differ by the factor again.
        EXPECT_EQ(filter.mesh->uvs[i], shared->uvs[i] * face) << i;
    }
    // This test has no fixture to clear the world, so it does so itself.
    World::Shutdown();
}

}  // namespace
}  // namespace brimblet::test
