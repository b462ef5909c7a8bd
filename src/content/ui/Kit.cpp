/*
 * Builds the interface's widgets in layers: `Node` places an object, the picture and text
 * functions give it a look, and the button functions add touch handling on top. Sliced pictures
 * are tinted and have their borders scaled, so one picture serves many colours and corner sizes.
 * Buttons come back as `ButtonParts`, through which callers bind clicks and set texts.
 */
#include "content/ui/Kit.h"

#include <glm/common.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextOutline.h"
#include "ui/ButtonChildFollow.h"
#include "ui/LocalLabel.h"

namespace brimblet::content::ui {
namespace {

/// Of the corners in the sliced pictures, in their pixels; the raised button has a lip beneath them.
constexpr float kArtRadius = 32.0f;
constexpr float kArtLip = 6.0f;
// One pixel beyond the corner, so that the stretched middle starts clear of the curve.
constexpr float kArtBorder = kArtRadius + 1.0f;

// A text of size 30 may shrink to 18 before it runs out of room.
constexpr float kSmallestTextShare = 0.6f;
constexpr float kSinkDepth = 4.0f;

// The border is set on a copy, so the sprite that `FromSvg` returned keeps its own. A lip widens
// the second border only, from 33 to 39 for the raised button.
SpritePtr Sliced(const std::string& asset, float lip = 0.0f) {
    auto sprite = std::make_shared<Sprite>(*Sprite::FromSvg(asset));
    sprite->border = {kArtBorder, kArtBorder + lip, kArtBorder, kArtBorder};
    return sprite;
}

// The border scale turns the picture's corner of 32 into the radius asked for: 16 gives 0.5, and
// 40 gives 1.25.
Image& AddSliced(SceneObject& object, const SpritePtr& sprite, Color color, float radius) {
    auto& image = object.Add<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.borderScale = radius / kArtRadius;
    return image;
}

// Takes the inset and radius back from the box, so both must be set first. On a button whose touch
// target has grown, the rim therefore still follows the visible picture.
void AddRim(Image& box) {
    static const SpritePtr sprite = Sliced("art/ui/rim.svg");
    SceneObject& rim = Node(box.Object(), "Rim", Fill(box.inset.x, box.inset.y, box.inset.x, box.inset.y));
    AddSliced(rim, sprite, theme::Rim, box.borderScale * kArtRadius);
}

/// Grows the target to the touch size around the picture.
ButtonParts MakeButton(Image& image) {
    RectTransform& rect = image.GetRect();
    // Must be read before the size changes, because the inset is worked out from the difference. A
    // picture 20 short of the touch size gets an inset of 10 on each side and looks as large as
    // before.
    const Vec2 shown = rect.Size();
    rect.SetSize(glm::max(shown, kTouchSize));
    image.inset = (rect.Size() - shown) * 0.5f;
    return {image.Object(), image.Object().Add<Button>(), image};
}

ButtonParts AddRaisedButton(SceneObject& object, Color color, float radius) {
    static const SpritePtr sprite = Sliced("art/ui/button.svg", kArtLip);
    return MakeButton(AddSliced(object, sprite, color, radius));
}

// Picks the text colour by weighted brightness. Pure green scores 0.6 and gets `theme::Panel`;
// pure red scores 0.3 and gets `theme::Paper`, as does a score of exactly 0.55.
Color InkOn(Color color) {
    constexpr float kLight = 0.55f;
    return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > kLight ? theme::Panel : theme::Paper;
}

}  // namespace

// The height always comes out as the reference height, and the width follows the screen's
// proportions.
Vec2 CanvasSize() {
    return Screen::Size() * (CanvasScaler::kReferenceHeight / Screen::Size().y);
}

// A canvas 500 wide gives 468; from 592 on, the width stays at 560.
float PanelWidth() {
    constexpr float kWidest = 560.0f;
    constexpr float kMargin = 16.0f;
    return std::min(CanvasSize().x - 2.0f * kMargin, kWidest);
}

SceneObject& NewCanvas(std::string name, int sortOrder) {
    SceneObject& object = World::Create(std::move(name));
    object.Add<Canvas>(sortOrder);
    object.Add<CanvasScaler>();
    return object;
}

RectTransform& Put(SceneObject& object, const Place& place) {
    return RectTransform::Of(object)
        .SetAnchors(place.anchorMin, place.anchorMax)
        .SetPivot(place.pivot)
        .SetSizeDelta(place.size)
        .SetAnchoredPosition(place.position);
}

SceneObject& Node(SceneObject& parent, std::string name, const Place& place) {
    return Put(parent.AddChild(std::move(name)), place).Object();
}

Image& Picture(SceneObject& parent, std::string name, const Place& place, SpritePtr sprite) {
    auto& image = Node(parent, std::move(name), place).Add<Image>();
    image.SetSprite(std::move(sprite));
    image.keepAspect = true;
    return image;
}

// The name is the file's name without its ending, so "coin" loads `art/icons/coin.svg`.
SpritePtr IconSprite(std::string_view icon) {
    return Sprite::FromSvg("art/icons/" + std::string(icon) + ".svg");
}

Image& Icon(SceneObject& parent, std::string_view icon, const Place& place, Color color) {
    Image& image = Picture(parent, "Icon", place, IconSprite(icon));
    image.SetColor(color);
    return image;
}

Image& Glow(SceneObject& parent, const Place& place, Color color) {
    auto& image = Node(parent, "Glow", place).Add<Image>();
    image.SetSprite(Sprite::FromSvg("art/ui/glow.svg"));
    image.SetColor(color);
    return image;
}

Image& Box(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    return AddBox(Node(parent, std::move(name), place), color, radius);
}

Image& AddBox(SceneObject& object, Color color, float radius) {
    static const SpritePtr sprite = Sliced("art/ui/box.svg");
    return AddSliced(object, sprite, color, radius);
}

// Stops touches by default; a caller that wants them to pass clears `blocksTouches` afterwards, as
// the tutorial panel does.
Image& Panel(SceneObject& parent, std::string name, const Place& place, float radius) {
    Image& box = Box(parent, std::move(name), place, theme::Panel, radius);
    box.blocksTouches = true;
    AddRim(box);
    return box;
}

Image& Blocker(SceneObject& parent, std::string name, Color color) {
    auto& image = Node(parent, std::move(name)).Add<Image>();
    image.SetColor(color);
    image.blocksTouches = true;
    return image;
}

// The fill leaves a 3 wide edge of the lighter box showing around it. The dot is returned
// inactive, so the caller has to activate it.
SceneObject& RedPoint(SceneObject& parent, Vec2 offset) {
    SceneObject& dot = Box(parent, "RedPoint", TopRight({24, 24}, offset), theme::Paper).Object();
    Box(dot, "Fill", Fill(3), theme::Alert);
    return dot.SetActive(false);
}

// Leaves the text itself empty, for the caller or `Localized` to supply.
Text& Label(SceneObject& parent, std::string name, const Place& place, float size, Color color,
            TextAlign align) {
    auto& text = Node(parent, std::move(name), place).Add<Text>();
    text.style = {.size = size, .minSize = size * kSmallestTextShare, .align = align};
    text.SetColor(color);
    return text;
}

Text& Paragraph(SceneObject& parent, std::string name, const Place& place, float size, Color color,
                TextAlign align) {
    Text& text = Label(parent, std::move(name), place, size, color, align);
    text.style.wrap = true;
    return text;
}

Text& Localized(Text& text, std::string key) {
    text.Object().Add<LocalLabel>(std::move(key));
    return text;
}

Text& Outlined(Text& text, float width) {
    auto& outline = text.Object().Add<TextOutline>();
    outline.color = theme::Panel;
    outline.width = width;
    return text;
}

ButtonParts PillButton(SceneObject& parent, std::string name, const Place& place, Color color,
                       std::string_view icon, float textSize) {
    return AddPillButton(Node(parent, std::move(name), place), color, icon, textSize);
}

ButtonParts AddPillButton(SceneObject& object, Color color, std::string_view icon, float textSize) {
    // Read before the button is made, since `MakeButton` may enlarge the rectangle to the touch
    // size and the contents must fit the visible picture.
    const float height = RectTransform::Of(object).Height();
    // Heights of 89 and more reach the cap of 40; a height of 60 gives 27.
    const float radius = std::min(height * 0.45f, 40.0f);
    ButtonParts parts = AddRaisedButton(object, color, radius);

    const Vec2 inset = parts.image.inset;
    // The lip scales with the corners, to 7.5 at a radius of 40. The icon moves by half of it and
    // the label's second margin takes all of it, which centres both on the face above the lip.
    const float lip = radius * kArtLip / kArtRadius;
    const float side = inset.x + radius * 0.55f;
    float left = side;
    // For a height of 108 without inset, `side` is 22 and the icon 48, so the label starts at 22 +
    // 48 + 4 = 74. Without an icon it starts at 22, the same as its right margin.
    if (!icon.empty()) {
        const float size = std::min(height * 0.48f, 48.0f);
        // The coin is tinted white to keep its own colours; other icons take the ink colour.
        parts.icon = &Icon(object, icon, Left(Vec2(size), {side + size * 0.5f, lip * 0.5f}),
                           icon == "coin" ? Color::White() : InkOn(color));
        Sink(parts.icon->Object(), parts.button);
        left += size + 4.0f;
    }
    parts.label = &Paragraph(object, "Text", Fill(left, inset.y + lip + 2.0f, side, inset.y + 2.0f), textSize,
                             InkOn(color));
    Sink(parts.label->Object(), parts.button);
    return parts;
}

ButtonParts RoundButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                        Color color) {
    ButtonParts parts = MakeButton(Box(parent, std::move(name), place, color));
    AddRim(parts.image);
    // Sized from the place, not from the grown touch target, so 64 gives an icon of about 36. The
    // place needs a fixed size, not one that stretches with its parent.
    parts.icon = &Icon(parts.object, icon, Center(place.size * 0.56f), InkOn(color));
    Sink(parts.icon->Object(), parts.button);
    return parts;
}

// Adds neither icon nor text. Content the caller puts on it moves with a press only after a call
// to `Sink`.
ButtonParts BlankButton(SceneObject& parent, std::string name, const Place& place, Color color,
                        float radius) {
    return AddRaisedButton(Node(parent, std::move(name), place), color, radius);
}

// Each call adds another follower, so call it once per child.
void Sink(SceneObject& child, Button& button) {
    auto& follower = child.Add<ButtonChildFollow>();
    follower.delta = kSinkDepth;
    follower.targetButton = button;
    button.pointerDown.Connect(follower, &ButtonChildFollow::OnButtonDown);
    button.pointerUp.Connect(follower, &ButtonChildFollow::OnButtonUp);
}

InputField& Field(SceneObject& parent, std::string name, const Place& place, std::size_t characterLimit) {
    constexpr float kTextSize = 30.0f;
    Image& well = Box(parent, std::move(name), place, theme::Sunken, 24);
    AddRim(well);
    SceneObject& object = well.Object();
    auto& field = object.Add<InputField>();
    field.characterLimit = characterLimit;
    // The placeholder and the typed text share one place and size, so the text appears exactly
    // where the hint was.
    const Place line = Fill(24, 4, 24, 4);
    field.placeholder =
        Label(object, "Placeholder", line, kTextSize, theme::Muted.WithAlpha(0.6f), TextAlign::Left);
    field.label = Label(object, "Text", line, kTextSize, theme::Paper, TextAlign::Left);
    // A child of the typed text's label, so that it is placed relative to that label and not to
    // the well.
    field.caret = Box(field.label->Object(), "Caret", Center({3, 36}), theme::Accent);
    return field;
}

}  // namespace brimblet::content::ui
