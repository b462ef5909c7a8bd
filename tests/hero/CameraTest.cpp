/*
 * Plays the game in a fixture and checks its camera: how it follows the hero, the low pixel
 * levels, the super mode effect, a depth shader and the width of view. The effects are read from
 * the render target, the material or captured pixels. Tests that read pixels call NeedGraphics
 * before the first capture.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "hero/BigBridge.h"
#include "hero/camera/CameraFollow.h"
#include "hero/camera/CameraRenderImage.h"
#include "hero/camera/DepthTextureCamera.h"
#include "progress/Archive.h"
#include "support/Colors.h"
#include "support/PlayTest.h"

namespace brimblet::test {
namespace {

using CameraTest = PlayTest;

TEST(CameraFollow, RestsInTheDeadZoneAndClosesInFasterFromFartherAway) {
    struct Case {
        float rig, target, expected;
    };
    constexpr float kFrame = Clock::kFrame;
    Transform& rig = World::Create("Rig").GetTransform();
    // Up to a distance of 1 the rig rests, and at 1.01 it closes just the 0.01. The farther cases
    // fit a speed of 4 per unit beyond 1, kept between 40 and 600: 99 beyond gives 396. From 0.2
    // the rig would go down to -0.3, but stops at 0.
    for (const auto& [from, target, expected] : {Case{5.0f, 6.0f, 5.0f},
                                                 {5.0f, 6.01f, 5.01f},
                                                 {5.0f, 9.0f, 5.0f + 40.0f * kFrame},
                                                 {200.0f, 100.0f, 200.0f - 396.0f * kFrame},
                                                 {0.0f, 900.0f, 600.0f * kFrame},
                                                 {0.2f, -1.3f, 0.0f}}) {
        rig.SetPosition({0.0f, from, 0.0f});
        CameraFollow::Pursue(rig, target, 1.0f, 15.0f);
        EXPECT_NEAR(rig.Position().y, expected, 1e-3f) << from << " after " << target;
    }
    // A plain TEST has no fixture to clear the world away.
    World::Shutdown();
}

TEST_F(CameraTest, StaysOverTheTutorialAndJumpsBackToTheTower) {
    StartInEmptyShaft();
    CameraFollow& follow = CameraFollow::Ins->SetTutorialMode(true);
    Step();
    EXPECT_EQ(follow.Object().Position().x, -100.0f);
    Place({1.0f, 30.0f});
    // No step comes in between, so the jump has to happen inside the call.
    EXPECT_EQ(follow.SetTutorialMode(false).Object().Position(), Vec3(0.0f, HeroAt().y, 0.0f));
}

TEST_F(CameraTest, LowPixelLevelsSetTheResolutionAndTheInk) {
    struct Case {
        int screenHeight, level, height;
        float pounds;
    };
    StartGame();
    CameraRenderImage& image = *CameraRenderImage::Ins;
    // On 1136 rows the target has 1136 / (2 * level), taken down to an even number: level 3 gives
    // 189.3 and so 188. The ink is 2.5 / (2 * level) at levels 1 and 2, but 0.5 at 3 and 4. That
    // is no general floor, as the screen of 568 expects 0.3125. The screen of 2272 keeps 1136 rows
    // at level 2.
    for (const auto& [screenHeight, level, height, pounds] : {Case{1136, 1, 568, 1.25f},
                                                              {1136, 2, 284, 0.625f},
                                                              {1136, 3, 188, 0.5f},
                                                              {1136, 4, 142, 0.5f},
                                                              {1136, 0, 0, 2.5f},
                                                              {568, 2, 142, 0.3125f},
                                                              {2272, 1, 1136, 2.5f},
                                                              {2272, 2, 1136, 1.25f}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << " at " << screenHeight);
        Screen::SetSize(640, screenHeight);
        Archive::SetLowPixelMode(level);
        image.RefreshLowPixelMode();
        const auto& target = image.mCamera()->target;
        EXPECT_EQ(target ? target->Height() : 0, height);
        EXPECT_EQ(image.lowPixelModeCamera->IsActive(), level != 0);
        EXPECT_FLOAT_EQ(image.material->GetFloat("_Pounds"), pounds);
    }
}

TEST_F(CameraTest, ALowPixelScreenshotIsTheEnlargedPictureEvenIfNoFrameWasDrawn) {
    StartGame();
    application.NeedGraphics();
    const Pixels sharp = CameraRenderImage::Ins->GetScreenShoot(640, 1136)->GetPixels();
    Archive::SetLowPixelMode(4);
    CameraRenderImage::Ins->RefreshLowPixelMode();
    // Nothing has stepped since the level changed, so the screenshot must draw the small picture
    // itself.
    const Pixels coarse = CameraRenderImage::Ins->GetScreenShoot(640, 1136)->GetPixels();
    EXPECT_THAT(coarse.At(3, 700), LooksLike(sharp.At(3, 700)));
    // Level 4 enlarges 142 rows to 1136, so a coarse pixel covers 8 by 8. The two points compared
    // are opposite corners of one such block.
    for (int x = 0; x < coarse.width; x += 8) ASSERT_EQ(coarse.At(x, 560), coarse.At(x + 7, 567)) << x;
}

TEST_F(CameraTest, SuperModeLightsTheEdgesAndLeavesTheMiddleClear) {
    StartInEmptyShaft();
    application.NeedGraphics();
    const Pixels plain = Renderer::CaptureFrame();
    CameraRenderImage::Ins->SetSuperModeRatio(0.2f);
    Step();
    const Pixels super = Renderer::CaptureFrame();
    EXPECT_GT(super.At(3, 1000).r, plain.At(3, 1000).r + 0.1f);
    EXPECT_THAT(super.At(200, 700), LooksLike(plain.At(200, 700)));
}

TEST_F(CameraTest, WhatSuperModeLeavesOfItsEffectIsSkipped) {
    constexpr int kStyleColouredByTheEffect = 6;
    StartInEmptyShaft();
    const Material& effect = *CameraRenderImage::Ins->material;
    // An effect is skipped when its shader names an idle property and that property is no higher
    // than idleUpTo; without a name it is always drawn.
    const auto isDrawn = [&effect] {
        const Shader& shader = *effect.GetShader();
        return shader.idleProperty.empty() || effect.GetFloat(shader.idleProperty.c_str()) > shader.idleUpTo;
    };
    BigBridge::Event::SuperModeStart();
    StepSeconds(1);
    EXPECT_TRUE(isDrawn());
    // The styles can be judged only once super mode is over, since its own effect counts as drawn.
    ASSERT_TRUE(StepUntil([] { return !BigBridge::Event::isSuperMode; }));
    for (int style = 0; style < Archive::kArtStyleCount; ++style) {
        Press(Key::I);
        EXPECT_EQ(isDrawn(), Archive::ArtStyle() == kStyleColouredByTheEffect) << Archive::ArtStyle();
    }
}

TEST_F(CameraTest, ADepthCameraDrawsWithItsOwnShader) {
    StartInEmptyShaft();
    application.NeedGraphics();
    const Pixels plain = Renderer::CaptureFrame();
    CameraRenderImage::Ins->Object().Add<DepthTextureCamera>().depthRendererShader =
        Shader::Find("depth_normals");
    Step();
    EXPECT_THAT(Renderer::CaptureFrame().At(3, 700), testing::Not(LooksLike(plain.At(3, 700))));
}

TEST_F(CameraTest, TheWholeShaftIsInViewOnAnyScreen) {
    StartGame();
    for (const glm::ivec2 size : {glm::ivec2{640, 1136}, {400, 1200}, {1600, 900}}) {
        Screen::SetSize(size.x, size.y);
        const Camera& camera = *CameraRenderImage::Ins->mCamera();
        // The narrowest shape, 400 by 1200, is the hard one: the less width there is for the
        // height, the sooner this point leaves the view on the left.
        EXPECT_GT(camera.WorldToScreen({-3.2f, 0.0f, -0.5f}).x, 0.0f) << size.x;
    }
}

}  // namespace
}  // namespace brimblet::test
