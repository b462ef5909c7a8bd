#pragma once

#include <vector>

#include "content/ui/Kit.h"
#include "engine/render/ParticleRenderer.h"

/// What more than one panel is made of.
namespace brimblet::content {

/// Particles that are drawn among the widgets; one of their units is 100 of the canvas.
ParticleSystem& AddWidgetParticles(SceneObject& parent, std::string name, const ui::Place& place,
                                   ParticleSettings settings, ParticleShape shape);
ParticleSystem& AddCoinParticles(SceneObject& parent, std::string name, const ui::Place& place,
                                 ParticleSettings settings);

/// Makes the object swell and shrink by that share of its size, also while the game is stopped.
void Pulse(SceneObject& object, float share);

/// A disc at the right end of a top bar, or `cell` touch targets from there.
ui::ButtonParts AddCornerButton(SceneObject& topBar, std::string name, std::string_view icon, Color color,
                                Vec2 cell = {});

inline constexpr Vec2 kPriceButtonSize{136.0f, 68.0f};
/// A gold button at the right of a row, with a coin and a label for a number of them.
ui::ButtonParts AddPriceButton(SceneObject& row, std::string name);

/// A closed gift box.
void AddGiftPicture(SceneObject& parent, const ui::Place& place);

inline constexpr float kGiftBarHeight = 100.0f;
struct GiftBar {
    SceneObject& object;
    Text& description;
    ui::ButtonParts buy;
};
/// The bar "giftBoxBar", with the children "Bottom/Text" and "Buy Button".
GiftBar AddGiftBar(SceneObject& parent, const ui::Place& place);

/// A square of the tower in each art style. The build target "style-pictures" takes them anew.
const std::vector<SpritePtr>& StylePictures();

}  // namespace brimblet::content
