#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/ui/Place.h"
#include "content/ui/Theme.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace engine {
class InputField;
}

/// The pieces that every screen is made of. Each function adds a child to `parent`.
namespace brimblet::content::ui {

/// No button's target is smaller, whatever its picture.
inline constexpr float kTouchSize = 88.0f;

Vec2 CanvasSize();
/// As wide as a panel should be on this screen: 479 to 560.
float PanelWidth();

/// A root object with a scaled canvas.
SceneObject& NewCanvas(std::string name, int sortOrder);
/// Gives an existing object, such as a template's, its rectangle.
RectTransform& Put(SceneObject& object, const Place& place);
/// An empty rectangle.
SceneObject& Node(SceneObject& parent, std::string name, const Place& place = Fill());

/// Keeps the sprite's shape.
Image& Picture(SceneObject& parent, std::string name, const Place& place, std::shared_ptr<Sprite> sprite);
/// The picture "art/icons/NAME.svg".
std::shared_ptr<Sprite> IconSprite(std::string_view icon);
/// An object named "Icon".
Image& Icon(SceneObject& parent, std::string_view icon, const Place& place, Color color = theme::Paper);
/// A soft round light, named "Glow".
Image& Glow(SceneObject& parent, const Place& place, Color color);

/// The radius that makes a pill or a disc.
inline constexpr float kRound = 1000.0f;
/// A flat rounded rectangle.
Image& Box(SceneObject& parent, std::string name, const Place& place, Color color, float radius = kRound);
/// Makes an existing object one.
Image& AddBox(SceneObject& object, Color color, float radius = kRound);
/// A dark box with a light rim, its child "Rim". It stops touches.
Image& Panel(SceneObject& parent, std::string name, const Place& place, float radius = 36.0f);
/// Covers its parent and stops touches.
Image& Blocker(SceneObject& parent, std::string name, Color color = theme::Shade);
/// An inactive attention dot on the parent's top right corner.
SceneObject& RedPoint(SceneObject& parent, Vec2 offset = {-22.0f, -22.0f});

/// One line, which shrinks to fit.
Text& Label(SceneObject& parent, std::string name, const Place& place, float size = 28.0f,
            Color color = theme::Paper, TextAlign align = TextAlign::Center);
/// Wraps, and shrinks to fit.
Text& Paragraph(SceneObject& parent, std::string name, const Place& place, float size = 26.0f,
                Color color = theme::Paper, TextAlign align = TextAlign::Center);
/// Keeps the text at that key of the localisation sheet, in whatever language is chosen.
Text& Localized(Text& text, std::string key);
/// Gives the text a dark border, to be read over the level.
Text& Outlined(Text& text, float width = 3.0f);

/// A button's object holds the button and its image. Its children "Text" and "Icon" sink while it is held.
struct ButtonParts {
    SceneObject& object;
    Button& button;
    Image& image;
    /// Null where the button has none.
    Text* label = nullptr;
    Image* icon = nullptr;
};

/// A raised button with a label, and an icon at its left if one is named. Both are dark on a light colour.
ButtonParts PillButton(SceneObject& parent, std::string name, const Place& place, Color color = theme::Accent,
                       std::string_view icon = {}, float textSize = 30.0f);
/// The same on an existing object that has its rectangle.
ButtonParts AddPillButton(SceneObject& object, Color color = theme::Accent, std::string_view icon = {},
                          float textSize = 30.0f);
/// A rimmed disc of the place's size with an icon.
ButtonParts RoundButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                        Color color = theme::Panel);
/// A raised button with nothing on it yet: add to it, and `Sink` what is added.
ButtonParts BlankButton(SceneObject& parent, std::string name, const Place& place,
                        Color color = theme::Raised, float radius = 24.0f);
/// Makes `child` sink while `button` is held.
void Sink(SceneObject& child, Button& button);

/// A well with the children "Placeholder" and "Text".
InputField& Field(SceneObject& parent, std::string name, const Place& place, std::size_t characterLimit);

}  // namespace brimblet::content::ui
