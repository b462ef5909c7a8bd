#include "content/ui/Shell.h"

#include "content/ui/Kit.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "ui/GameSceneCoverUI.h"
#include "ui/MessageCanvas.h"
#include "ui/Toast.h"
#include "ui/UIFlyIn.h"
#include "ui/UIStack.h"

namespace brimblet::content {

using namespace ui;

namespace {

void AddToast() {
    SceneObject& canvas = NewCanvas("Toast", order::Toast);
    Image& pill = Box(canvas, "Root", Bottom({PanelWidth() - 24, 84}, {0, 250}), Color::Hex(0x03050C, 0.0f));
    // What fades is too faint to read against.
    Box(pill.Object(), "Plate", Fill(3), theme::Panel);
    auto& toast = canvas.Add<Toast>();
    toast.toastRoot = pill.Object().SetActive(false);
    toast.toastText = Paragraph(pill.Object(), "Text", Fill(28, 4, 28, 4), 27);
    toast.graphicArray = {pill, toast.toastText};
}

}  // namespace

void AddBackKey() {
    World::Create("UIStack").Add<UIStack>();
    AddToast();
}

void AddBanner() {
    SceneObject& canvas = NewCanvas("MessageCanvas", order::Banner);
    // Low on the screen, where it hides neither the quests nor the way ahead.
    const Place place = Bottom({PanelWidth() - 24, 78}, {0, 250});
    SceneObject& body = Panel(canvas, "Body", place, kRound).Object().SetActive(false);
    body.Get<Image>()->blocksTouches = false;
    Icon(body, "star", Left({46, 46}, {48, 0}), theme::Gold);
    SceneObject& line = Node(canvas, "Line", place).SetActive(false);

    auto& banner = canvas.Add<MessageCanvas>();
    banner.msgText = Paragraph(line, "Text", Fill(82, 4, 32, 4), 30);
    banner.msgFlyIn = body.Add<UIFlyIn>();
    banner.textFlyIn = line.Add<UIFlyIn>();
}

void AddGameCover() {
    SceneObject& page = AddCoverPage(NewCanvas("Cover", order::Cover).Add<GameSceneCoverUI>());
    // It reaches ahead of the page, so that no button starts another slide before this one's action has run.
    const Vec2 size = CanvasSize();
    Blocker(Node(page, "Ahead", Center({size.x * 2, size.y}, {size.x, 0})), "Guard", Color::Clear());
}

SceneObject& AddCoverPage(CoverUI& cover) {
    const Vec2 size = CanvasSize();
    // Stripes of colour lead and trail the page; at rest it all stands clear of the screen.
    const float stripe = size.x * 0.09f;
    SceneObject& page = Node(cover.Object(), "Page", Center({size.x + 2, size.y}));
    for (const float side : {-1.0f, 1.0f}) {
        float x = size.x * 0.5f;
        for (const Color color : {theme::Raised, theme::Accent, theme::Paper}) {
            Node(page, "Stripe", Center({stripe + 1, size.y}, {side * (x + stripe * 0.5f), 0}))
                .Add<Image>()
                .SetColor(color);
            x += stripe;
        }
    }
    Blocker(page, "Sheet", theme::Panel);
    Picture(page, "Title", Center({372, 108}), Sprite::FromSvg("art/logos/title.svg"));
    cover.PageRoot = RectTransform::Of(page);
    return page;
}

}  // namespace brimblet::content
