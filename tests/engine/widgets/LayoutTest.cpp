/*
 * Checks where anchored widgets stand after the screen, a parent or the order of siblings has
 * changed, and when a text is shaped anew. Sizes and anchored positions are in canvas units,
 * whereas ScreenRect is in screen pixels.
 */
#include "engine/platform/Screen.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/VerticalLayout.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

using Layout = WidgetTest;

TEST_F(Layout, AScaledCanvasKeepsItsHeightAndAnchorsReachTheScreensCorner) {
    Screen::SetSize(720, 2272);
    SceneObject& scaled = NewCanvas(1).Add<CanvasScaler>().Object();
    EXPECT_EQ(RectTransform::Of(scaled).Size(), Vec2(360, 1136));

    auto& corner = RectTransform::Of(Node(scaled, {100, 50}));
    corner.SetAnchors({1, 1}, {1, 1}).SetPivot({1, 1}).SetAnchoredPosition({-10, -20});
    // The scale is 2272 / 1136 = 2. In canvas units the box spans x 250 to 350 and y 1066 to 1116,
    // which doubles to these numbers.
    EXPECT_EQ(corner.ScreenRect(), (Rect{500, 2132, 200, 100}));
}

TEST_F(Layout, DescendantsFollowAResizeAlsoAfterTheirPositionWasWrittenDirectly) {
    auto& panel = RectTransform::Of(Node(canvas, {200, 200}));
    auto& lining = RectTransform::Of(panel.Object().AddChild("Lining"));
    lining.SetAnchors({0, 0}, {1, 1}).SetSize({180, 180});
    auto& knob = RectTransform::Of(Node(lining.Object(), {10, 10})).SetAnchors({1, 0.5f}, {1, 0.5f});
    knob.Object().GetTransform().SetLocalPosition({70, 5, 0});

    panel.SetWidth(400);
    EXPECT_EQ(lining.Size(), Vec2(380, 180));
    // The lining first ended 90 from its middle, so x 70 was 20 short of its edge. At a width of
    // 380 that makes 190 - 20 = 170.
    EXPECT_EQ(knob.AnchoredPosition(), Vec2(-20, 5));
    EXPECT_EQ(knob.ScreenRect().Center(), kMiddle + Vec2(170, 5));
}

TEST_F(Layout, AReparentedWidgetStandsWhereItIsPutAndFollowsItsNewParent) {
    auto& stage = RectTransform::Of(Node(canvas, {100, 100}));
    auto& cell = RectTransform::Of(Node(Node(canvas, {1000, 50}), {20, 20})).SetAnchors({0, 0.5f}, {0, 0.5f});
    cell.Object().SetParent(&stage.Object());
    cell.Object().GetTransform().SetLocalPosition({}).SetLocalScale(Vec3(3));
    EXPECT_EQ(cell.ScreenRect(), (Rect{290, 538, 60, 60}));
    // The cell is anchored to the left edge, which moves 10 to the left.
    stage.SetWidth(120);
    EXPECT_EQ(cell.ScreenRect().x, 280);
}

TEST_F(Layout, AColumnFollowsSiblingOrderAndClosesGaps) {
    SceneObject& column = Node(canvas, {100, 400});
    column.Add<VerticalLayout>().spacing = 10;
    SceneObject& first = Node(column, {80, 40});
    Node(column, {80, 40}).SetActive(false);
    SceneObject& last = Node(column, {80, 100});
    last.SetSiblingIndex(0);
    Step();
    // The top is at 200, so the moved widget is centred at 200 - 50 = 150. The next begins at 200
    // - 100 - 10 = 90 and is centred at 70; the inactive one takes neither room nor spacing.
    EXPECT_EQ(last.GetTransform().LocalPosition().y, 150);
    EXPECT_EQ(first.GetTransform().LocalPosition().y, 70);
}

TEST_F(Layout, TextIsShapedAgainOnlyWhenItsWordsOrItsBoxChange) {
    auto& text = Node(canvas, {400, 60}).Add<Text>();
    text.SetText("Single player");
    // Kept only to compare addresses, which tells whether the layout was built again.
    const TextLayout* shaped = &text.Layout();
    text.SetText("Single player");
    text.SetAlpha(0.5f);
    EXPECT_EQ(&text.Layout(), shaped);
    EXPECT_TRUE(text.Fits());

    const float width = text.PreferredWidth();
    text.GetRect().SetWidth(width - 5);
    EXPECT_FALSE(text.Fits());
    text.SetText("Play");
    EXPECT_LT(text.PreferredWidth(), width / 2);
}

}  // namespace
}  // namespace engine
