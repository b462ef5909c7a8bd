/*
 * Provides the pieces that several panels are built from: particles placed like widgets, a pulsing
 * animation, buttons, the gift box with its bar, and the pictures of the art styles. The larger
 * pieces are put together from the smaller ones. Callers fill in the texts and bind the buttons
 * themselves.
 */
#include "content/panels/Parts.h"

#include <fmt/core.h>

#include "engine/platform/Paths.h"
#include "engine/render/PngTexture.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/ParticleGraphic.h"
#include "progress/Archive.h"

namespace brimblet::content {

using namespace ui;

ParticleSystem& AddWidgetParticles(SceneObject& parent, std::string name, const Place& place,
                                   ParticleSettings settings, ParticleShape shape) {
    SceneObject& object = Node(parent, std::move(name), place);
    ParticleSystem& system = AddParticles(object, std::move(settings), nullptr, shape);
    object.Add<ParticleGraphic>();
    return system;
}

ParticleSystem& AddCoinParticles(SceneObject& parent, std::string name, const Place& place,
                                 ParticleSettings settings) {
    ParticleSystem& system =
        AddWidgetParticles(parent, std::move(name), place, std::move(settings), ParticleShape::Dot);
    // The dot is only a start: the renderer that comes with the system gets the coin as its sprite
    // instead.
    system.Object().Get<ParticleRenderer>()->sprite = IconSprite("coin");
    return system;
}

void Pulse(SceneObject& object, float share) {
    constexpr float kSeconds = 1.1f;
    auto& animator = object.Add<Animator>();
    animator.unscaled = true;
    animator.AddState(
        {.name = "Pulse", .length = kSeconds, .loops = true, .pose = [&object, share](float seconds) {
             // A share of 0.14 swings the scale between 0.86 and 1.14. It replaces the object's
             // scale outright, so an object scaled by other means should get the pulse on a child.
             const float scale = 1.0f + share * std::sin(seconds / kSeconds * 2.0f * kPi);
             object.GetTransform().SetLocalScale(Vec3(scale));
         }});
}

ButtonParts AddCornerButton(SceneObject& topBar, std::string name, std::string_view icon, Color color,
                            Vec2 cell) {
    // The offset is that of the button's centre: half a touch target from the right end for the
    // default cell, and one and a half for {-1, 0}.
    return RoundButton(topBar, std::move(name), Right({56, 56}, (cell - Vec2(0.5f, 0.0f)) * kTouchSize), icon,
                       color);
}

ButtonParts AddPriceButton(SceneObject& row, std::string name) {
    return PillButton(row, std::move(name), Right(kPriceButtonSize, {-82, 0}), theme::Gold, "coin", 28);
}

void AddGiftPicture(SceneObject& parent, const Place& place) {
    SceneObject& box = Node(parent, "Box", place);
    for (const char* part : {"body", "lid"})
        Picture(box, part, Fill(), Sprite::FromSvg("art/gift/box.svg", part));
}

GiftBar AddGiftBar(SceneObject& parent, const Place& place) {
    SceneObject& bar = Box(parent, "giftBoxBar", place, theme::Raised, 26).Object();
    SceneObject& bottom = Node(bar, "Bottom");
    Glow(bottom, Left({130, 110}, {54, 0}), theme::Gold.WithAlpha(0.35f));
    // A square 8 units lower than the bar, so the place passed in must carry the height in its
    // size.
    AddGiftPicture(bottom, Left(Vec2(place.size.y - 8), {54, 2}));
    return {bar, Paragraph(bottom, "Text", Fill(104, 6, 158, 6), 26, theme::Paper, TextAlign::Left),
            AddPriceButton(bar, "Buy Button")};
}

const std::vector<SpritePtr>& StylePictures() {
    // Never destroyed: a texture must not be released after its context has gone.
    static auto& pictures = *new std::vector<SpritePtr>;
    // Only the first call loads anything; later ones find the list full. File 00.png becomes entry
    // 0, so the index is the style's number.
    while (pictures.size() < Archive::kArtStyleCount) {
        const auto file = Paths::Asset(fmt::format("art/styles/{:02}.png", pictures.size()));
        pictures.push_back(std::make_shared<Sprite>(Sprite{.texture = std::make_shared<PngTexture>(file)}));
    }
    return pictures;
}

}  // namespace brimblet::content
