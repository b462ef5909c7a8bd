#include "content/ui/TouchControls.h"

#include "content/look/ControlTint.h"
#include "content/ui/Kit.h"
#include "engine/render/Sprite.h"
#include "hero/PlayerInput.h"

namespace brimblet::content {
namespace {

constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};

// A thumb is not watched while it plays, so the areas are far larger than the pictures. Side by side they
// still fit a canvas 511 wide.
constexpr Vec2 kRunArea{160.0f, 200.0f};
constexpr Vec2 kJumpArea{190.0f, 200.0f};
constexpr Vec2 kRunPicture{108.0f};
constexpr Vec2 kJumpPicture{120.0f};
constexpr float kPictureY = -24.0f;

PlayerInput::TouchButton AddButton(SceneObject& canvas, const std::string& name, const ui::Place& area,
                                   const ui::Place& picture) {
    const auto sprite = [](const std::string& id) { return Sprite::FromSvg("art/controls.svg", id); };
    SceneObject& object = ui::Node(canvas, name, area);
    return {.area = RectTransform::Of(object),
            .image = ui::Picture(object, "Picture", picture, sprite(name)),
            .normalSprite = sprite(name),
            .clickSprite = sprite(name + "Pressed")};
}

}  // namespace

void AddTouchControls() {
    SceneObject& canvas = ui::NewCanvas("Controls", order::Controls);
    auto& input = canvas.Add<PlayerInput>();
    input.Left = AddButton(canvas, "Left", ui::At(kBottomLeft, kRunArea, kRunArea * 0.5f),
                           ui::Center(kRunPicture, {18.0f, kPictureY}));
    input.Right = AddButton(canvas, "Right", ui::At(kBottomLeft, kRunArea, kRunArea * Vec2{1.5f, 0.5f}),
                            ui::Center(kRunPicture, {-18.0f, kPictureY}));
    input.JumpAttack =
        AddButton(canvas, "Jump", ui::At(kBottomRight, kJumpArea, kJumpArea * Vec2{-0.5f, 0.5f}),
                  ui::Center(kJumpPicture, {-11.0f, kPictureY}));
    const MaterialPtr& tint = canvas.Add<ControlTint>().material;
    for (const auto* button : {&input.Left, &input.Right, &input.JumpAttack})
        button->image->SetMaterial(tint);
}

}  // namespace brimblet::content
