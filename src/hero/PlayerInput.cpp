#include "hero/PlayerInput.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"

namespace brimblet {
namespace {

constexpr float kStoppedBelow = 0.01f;

struct KeyBinding {
    Key key;
    PlayerInput::TouchButton PlayerInput::*button;
};
constexpr std::array<KeyBinding, 4> kKeys{{{Key::Left, &PlayerInput::Left},
                                           {Key::Right, &PlayerInput::Right},
                                           {Key::Up, &PlayerInput::JumpAttack},
                                           {Key::Space, &PlayerInput::JumpAttack}}};

Rect ScreenRectOf(const RectTransform& area) {
    const float pixelsPerUnit = Screen::Size().y / CanvasScaler::kReferenceHeight;
    const Vec2 canvas = area.Object().Parent()->Get<RectTransform>()->Size();
    const Vec2 centre = area.Object().GetTransform().LocalPosition();
    const Vec2 corner = (centre - area.Size() * 0.5f + canvas * 0.5f) * pixelsPerUnit;
    return {corner.x, corner.y, area.Width() * pixelsPerUnit, area.Height() * pixelsPerUnit};
}

}  // namespace

void PlayerInput::OnStart() {
    for (TouchButton* button : Buttons()) button->rect = ScreenRectOf(*button->area);
    for (const auto& [key, button] : kKeys) Input::BindKeyToPoint(key, (this->*button).rect.Center());
}

void PlayerInput::OnDestroy() {
    for (const KeyBinding& binding : kKeys) Input::UnbindKey(binding.key);
}

void PlayerInput::OnFrame() {
    // A race's scene stands for a moment before its hero is spawned.
    if (Clock::TimeScale() < kStoppedBelow || !Hero::Ins) return;
    const auto fingers = Input::FingersDown();

    if (Hero::Ins->IsDeath() && BigBridge::State::ReadyForRetry() && !fingers.empty()) {
        for (const TouchButton* button : Buttons()) button->image->SetSprite(button->normalSprite);
        BigBridge::Event::OnRetry();
        return;
    }

    for (const Finger& finger : fingers) RaiseEventsAt(finger.position);
    for (TouchButton* button : Buttons()) {
        button->touched = std::any_of(fingers.begin(), fingers.end(), [button](const Finger& finger) {
            return button->rect.Contains(finger.position);
        });
        button->image->SetSprite(button->touched ? button->clickSprite : button->normalSprite);
    }
}

void PlayerInput::RaiseEventsAt(Vec2 finger) const {
    if (Left.rect.Contains(finger)) {
        BigBridge::Event::PlayerTouchLeft();
        if (!Left.touched) BigBridge::Event::OnPlayerTouchLeft();
    }
    if (Right.rect.Contains(finger)) {
        BigBridge::Event::PlayerTouchRight();
        if (!Right.touched) BigBridge::Event::OnPlayerTouchRight();
    }
    if (JumpAttack.rect.Contains(finger) && !JumpAttack.touched) BigBridge::Event::OnPlayerTouchJumpAttack();
}

}  // namespace brimblet
