/*
 * Builds a canvas with three touch areas, each with a smaller picture inside, and hands their
 * rectangles, sprites and images to one `PlayerInput`. That component must exist first, because
 * the helper hangs the areas under its object and fills its tables by pad. The shared tint comes
 * last, once every image is there.
 */
#include "content/ui/TouchControls.h"

#include "content/look/ControlTint.h"
#include "content/ui/Kit.h"
#include "engine/render/Sprite.h"
#include "hero/PlayerInput.h"

namespace brimblet::content {
namespace {

constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};

// A thumb is not watched while it plays, so the areas are far larger than the pictures.
constexpr Vec2 kRunArea{160.0f, 200.0f};
constexpr Vec2 kJumpArea{190.0f, 200.0f};
constexpr Vec2 kRunPicture{108.0f};
constexpr Vec2 kJumpPicture{120.0f};
// Puts a picture's centre 24 below its area's, so 100 - 24 = 76 above the canvas's lower edge at
// full scale.
constexpr float kPictureY = -24.0f;

RectTransform& AddButton(PlayerInput& input, PlayerInput::Pad pad, const std::string& name, ui::Place area,
                         ui::Place picture) {
    // They shrink where they would not fit side by side.
    const float scale = std::min(ui::CanvasSize().x / (2 * kRunArea.x + kJumpArea.x), 1.0f);
    // At full size the areas take 2 * 160 + 190 = 510, so a canvas 408 wide would give a scale of
    // 0.8. Offsets shrink with the sizes, which keeps the areas against their corners and each
    // other.
    for (ui::Place* place : {&area, &picture}) {
        place->size *= scale;
        place->position *= scale;
    }
    input.NormalButtonSprite[pad] = Sprite::FromSvg("art/controls.svg", name);
    input.ClickButtonSprite[pad] = Sprite::FromSvg("art/controls.svg", name + "Pressed");
    SceneObject& object = ui::Node(input.Object(), name, area);
    input.ButtonImage[pad] = ui::Picture(object, "Picture", picture, input.NormalButtonSprite[pad]);
    return RectTransform::Of(object);
}

}  // namespace

void AddTouchControls() {
    SceneObject& canvas = ui::NewCanvas("Controls", order::Controls);
    auto& input = canvas.Add<PlayerInput>();
    input.LeftButtonRectTransform =
        AddButton(input, PlayerInput::kLeft, "Left", ui::At(kBottomLeft, kRunArea, kRunArea * 0.5f),
                  ui::Center(kRunPicture, {18.0f, kPictureY}));
    // The centre at 1.5 widths makes this area span 160 to 320, right where the left one ends. The
    // pictures lean together, with centres at 98 and 222, which leaves 16 between them.
    input.RightButtonRectTransform = AddButton(input, PlayerInput::kRight, "Right",
                                               ui::At(kBottomLeft, kRunArea, kRunArea * Vec2{1.5f, 0.5f}),
                                               ui::Center(kRunPicture, {-18.0f, kPictureY}));
    input.JumpAttackButtonRectTransform = AddButton(
        input, PlayerInput::kJump, "Jump", ui::At(kBottomRight, kJumpArea, kJumpArea * Vec2{-0.5f, 0.5f}),
        ui::Center(kJumpPicture, {-11.0f, kPictureY}));
    const MaterialPtr& tint = canvas.Add<ControlTint>().material;
    for (const Handle<Image>& image : input.ButtonImage) image->SetMaterial(tint);
}

}  // namespace brimblet::content
