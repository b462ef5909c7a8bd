/*
 * Draws canvases into a frame of 200 by 200 and reads pixels back, with row 0 at the bottom. Patch
 * puts a coloured rectangle in the middle of its parent, so the expected pixels follow from the
 * sizes alone.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/GraphicsTest.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasDrawing : public brimblet::test::GraphicsTest {
protected:
    CanvasDrawing() : GraphicsTest(200, 200) {}

    static Canvas& NewCanvas(int order) { return World::Create("Canvas").Add<Canvas>(order); }
    // Returns the new object, so patches can be nested or given another component.
    static SceneObject& Patch(SceneObject& parent, Vec2 size, Color color) {
        auto& image = parent.AddChild("Patch").Add<Image>();
        image.SetColor(color);
        return image.GetRect().SetSize(size).Object();
    }
};

TEST_F(CanvasDrawing, HigherCanvasesCoverLowerOnesAndAScrollViewClipsOnlyItsOwn) {
    SceneObject& top = NewCanvas(2).Object();
    // The scroll view spans 80 to 120 on both axes and clips the red patch to that: (110, 110) is
    // red, while (130, 110) shows the blue canvas below. The white strip is not inside the view
    // and keeps its full width.
    Patch(Patch(top, {40, 40}, Color::Clear()).Add<ScrollView>().Object(), {200, 200}, kRed);
    Patch(top, {200, 4}, Color::White());
    // Created last, yet underneath: the order number decides.
    Patch(NewCanvas(1).Object(), {200, 200}, kBlue);

    const Pixels frame = Renderer::CaptureFrame();
    EXPECT_EQ(frame.At(110, 110), kRed);
    EXPECT_EQ(frame.At(130, 110), kBlue);
    EXPECT_EQ(frame.At(190, 100), Color::White());
}

TEST_F(CanvasDrawing, AButtonLooksDifferentWhenHeldAndWhenDisabledAndSoDoItsChildren) {
    auto& button = Patch(NewCanvas(0).Object(), {100, 100}, kBlue).Add<Button>();
    Patch(button.Object(), {20, 20}, kRed);
    // The centre shows the red child, so a lower value means that the button's tint reached it.
    const auto look = [] { return Renderer::CaptureFrame().At(100, 100).r; };
    const float idle = look();
    button.OnPress({});
    const float held = look();
    button.SetInteractable(false);
    EXPECT_LT(held, idle - 0.1f);
    EXPECT_LT(look(), held - 0.1f);
}

TEST_F(CanvasDrawing, TextStandsUprightInItsCornerAndFollowsAChange) {
    auto& text = Patch(NewCanvas(0).Object(), {200, 200}, kBlue).AddChild("Text").Add<Text>();
    text.GetRect().SetSize({200, 200});
    text.style = {.size = 80, .align = TextAlign::Left};
    text.verticalAlign = VerticalAlign::Top;
    const auto inkIn = [](int bottom, int top) {
        const Pixels frame = Renderer::CaptureFrame();
        float ink = 0.0f;
        // The blue background has no red in it, so only the text adds to the sum.
        for (int y = bottom; y < top; ++y) {
            for (int x = 0; x < 70; ++x) ink += frame.At(x, y).r;
        }
        return ink;
    };
    text.SetText("T");
    // The bar of a "T" is at the top and the foot of an "L" at the bottom; an upside-down picture
    // would swap the two results.
    EXPECT_GT(inkIn(150, 200), inkIn(0, 150) * 1.5f);
    text.SetText("L");
    EXPECT_GT(inkIn(0, 150), inkIn(150, 200) * 1.5f);
}

TEST_F(CanvasDrawing, ACamerasCanvasFillsItsPictureAndStaysOffTheScreen) {
    auto& camera = World::Create("Camera").Add<Camera>();
    camera.SetEnabled(false);
    Canvas& canvas = NewCanvas(0);
    canvas.DrawBy(camera, {64, 32});
    // Anchored to opposite corners with no size of its own, the patch grows to the picture's 64 by
    // 32.
    RectTransform::Of(Patch(canvas.Object(), {}, kRed)).SetAnchors({0, 0}, {1, 1});

    const Pixels picture = camera.Capture(64, 32)->GetPixels();
    EXPECT_EQ(picture.At(0, 0), kRed);
    EXPECT_EQ(picture.At(63, 31), kRed);
    EXPECT_NE(Renderer::CaptureFrame().At(10, 10), kRed);
}

}  // namespace
}  // namespace engine
