/*
 * Builds two separate things: a composer, whose camera draws a canvas of exactly the picture's
 * size, and a preview card that offers the result for sharing. The builders create pictures
 * without a sprite and hand references to them to the component that owns each half, so the two
 * components start out with every target in place. The halves meet here only in the picture's
 * size, which sets both the composer's canvas and the proportions of the preview. The preview's
 * background and card start hidden.
 */
#include "content/panels/Sharing.h"

#include "content/ui/Kit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/share/Screenshoot.h"
#include "ui/share/ShareTextureUI.h"
#include "utility/Layers.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr Vec2 kPictureSize{Screenshoot::kWidth, Screenshoot::kHeight};

/// A tilted print of the game's view, which runs off the top and the bottom of the picture.
Image& AddPrint(SceneObject& layout) {
    constexpr float kWidth = 232.0f;
    // The height follows the screen's proportions, so the view is not stretched: a screen of 1080
    // by 2160 gives a print of 232 by 464.
    const Vec2 size{kWidth, kWidth * Screen::Size().y / Screen::Size().x};
    // The extra 14 units leave a paper border of 7 on each side, because the view is centred on
    // the print.
    SceneObject& print = Box(layout, "Print", Right(size + 14.0f, {-136, 0}), theme::Paper, 10).Object();
    print.GetTransform().SetLocalAngles({0, 0, -5});
    return Node(print, "View", Center(size)).Add<Image>();
}

void AddLevel(SceneObject& column, Screenshoot& composer) {
    constexpr int kDigits = 4;
    Localized(Label(column, "Level", BottomRow(76, 32, 12), 21, theme::Accent), "level");
    SceneObject& digits = Node(column, "Digits", Bottom({188, 60}, {0, 46}));
    for (int place = 0; place < kDigits; ++place) {
        Image& tile = Box(digits, "Tile", Column(place, kDigits, 5), theme::Sunken, 10);
        // Added from place 0 upwards, so an index into `levelImage` is also the column of its
        // tile.
        composer.levelImage.emplace_back(Picture(tile.Object(), "Digit", Fill(5), nullptr));
    }
    for (std::size_t digit = 0; digit < composer.numberSprite.size(); ++digit) {
        // The index is the digit itself: entry 7 holds the shape named "digit7".
        composer.numberSprite[digit] = Sprite::FromSvg("art/digits.svg", "digit" + std::to_string(digit));
    }
}

void AddComposer() {
    SceneObject& object = World::Create("Screenshoot");
    auto& composer = object.Add<Screenshoot>();
    auto& camera = object.AddChild("Camera").Add<Camera>();
    // The mask holds this one layer, which keeps the rest of the game out of the picture.
    camera.layers = MaskOf(layers::SharePicture);
    camera.background = theme::Panel;
    composer.screenShootCamera = camera;

    SceneObject& layout = object.AddChild("Layout");
    layout.Add<Canvas>().DrawBy(camera, kPictureSize);
    SceneObject& column = Node(layout, "Column", Fill(4, 0, 272, 0));
    Glow(column, Center({330, 300}, {0, 20}), theme::Spotlight);
    Picture(column, "Title", Row(12, 62, 22), Sprite::FromSvg("art/logos/title.svg"));
    const Place face = Center({150, 150}, {0, 8});
    // Both use the same place, so that the eye lines up with the face whatever sprites they are
    // given.
    composer.faceImage = {Picture(column, "Face", face, nullptr), Picture(column, "Eye", face, nullptr)};
    AddLevel(column, composer);
    composer.rawImage = AddPrint(layout);
}

}  // namespace

ShareTextureUI& AddSharing() {
    constexpr float kMargin = 16.0f;
    AddComposer();
    SceneObject& canvas = NewCanvas("Share", order::Share);
    auto& preview = canvas.Add<ShareTextureUI>();
    preview.backgroundImage = Blocker(canvas, "Background", theme::Shade.WithAlpha(0.0f));
    preview.backgroundImage->Object()
        .SetActive(false)
        .Add<Button>()
        .Bind<&ShareTextureUI::Hide>(preview)
        .pressedTint = Color::White();

    // Shrinks the picture to the panel but never enlarges it. With a panel 532 wide and a picture
    // 600 wide, the scale is 500 / 600, and the height shrinks by the same factor.
    const Vec2 shown = kPictureSize * std::min((PanelWidth() - 2 * kMargin) / kPictureSize.x, 1.0f);
    // Three margins in height: above the picture, between it and the buttons, and below the
    // buttons.
    Image& frame =
        Box(canvas, "Root", Center(shown + Vec2(2 * kMargin, 3 * kMargin + kTouchSize)), theme::Paper, 28);
    // The background behind the card hides the preview when pressed, so the card has to keep its
    // own touches.
    frame.blocksTouches = true;
    SceneObject& root = frame.Object().SetActive(false);
    preview.pictiureRoot = root;
    preview.pictureForShare = Node(root, "Picture", Row(kMargin, shown.y, kMargin)).Add<Image>();

    SceneObject& row = Node(root, "Buttons", BottomRow(kMargin, kTouchSize, kMargin));
    const ButtonParts close = PillButton(row, "Close Button", Column(0, 2, 12), theme::Raised, "close", 28);
    Localized(*close.label, "close");
    close.button.Bind<&ShareTextureUI::Hide>(preview);
    const ButtonParts share = PillButton(row, "Share Button", Column(1, 2, 12), theme::Accent, "share", 28);
    Localized(*share.label, "share");
    // Both handlers hang on the one button, so a single press shares the picture and also runs
    // `ShareHide`.
    share.button.Bind<&ShareTextureUI::ShareTexture>(preview).Bind<&ShareTextureUI::ShareHide>(preview);
    return preview;
}

}  // namespace brimblet::content
