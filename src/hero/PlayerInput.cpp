/*
 * Turns fingers on the three buttons into BigBridge events and button pictures. OnStart works out
 * the buttons' screen rectangles once, and OnFrame tests every finger against them. Comparing with
 * the last frame's touches separates a new press from a held one, so lastTouch may change only
 * after all fingers are handled.
 */
#include "hero/PlayerInput.h"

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

constexpr std::array<std::pair<Key, PlayerInput::Pad>, 4> kKeys{{{Key::Left, PlayerInput::kLeft},
                                                                 {Key::Right, PlayerInput::kRight},
                                                                 {Key::Up, PlayerInput::kJump},
                                                                 {Key::Space, PlayerInput::kJump}}};

// The area's position is taken from its parent's middle, so half the canvas is added to measure
// from the corner. At 2 pixels a unit, a width of 100 centred at -300 on a canvas 800 wide starts
// at (-300 - 50 + 400) * 2 = 100.
Rect ScreenRectOf(const RectTransform& area) {
    const float pixelsPerUnit = Screen::Size().y / CanvasScaler::kReferenceHeight;
    const Vec2 canvas = area.Object().Parent()->Get<RectTransform>()->Size();
    const Vec2 centre = area.Object().GetTransform().LocalPosition();
    const Vec2 corner = (centre - area.Size() * 0.5f + canvas * 0.5f) * pixelsPerUnit;
    return {corner.x, corner.y, area.Width() * pixelsPerUnit, area.Height() * pixelsPerUnit};
}

}  // namespace

void PlayerInput::OnStart() {
    LeftButtonRect = ScreenRectOf(*LeftButtonRectTransform);
    RightButtonRect = ScreenRectOf(*RightButtonRectTransform);
    JumpAttackButtonRect = ScreenRectOf(*JumpAttackButtonRectTransform);
    // The rectangles must be set before this, as the keys are bound to their centres.
    for (const auto& [key, pad] : kKeys) Input::BindKeyToPoint(key, AreaOf(pad).Center());
}

void PlayerInput::OnDestroy() {
    for (const auto& [key, pad] : kKeys) Input::UnbindKey(key);
}

void PlayerInput::OnFrame() {
    // A race's scene stands for a moment before its hero is spawned.
    if (Clock::TimeScale() < kStoppedBelow || !Hero::Ins) return;
    const auto fingers = Input::FingersDown();

    // Returning here keeps the touch that retries from also running or jumping.
    if (Hero::Ins->IsDeath() && BigBridge::State::ReadyForRetry() && !fingers.empty()) {
        Show({});
        BigBridge::Event::OnRetry();
        return;
    }

    // Starts empty each frame, so a button without a finger counts as released.
    Touched currentTouch{};
    for (const Finger& finger : fingers) RaiseEventsAt(finger.position, currentTouch);
    Show(currentTouch);
    lastTouch = currentTouch;
}

// Running events go out for as long as a finger stays, but a jump needs a new press. The checks
// are independent, so one finger can press buttons that overlap.
void PlayerInput::RaiseEventsAt(Vec2 finger, Touched& currentTouch) const {
    if (LeftButtonRect.Contains(finger)) {
        BigBridge::Event::PlayerTouchLeft();
        if (!lastTouch[kLeft]) BigBridge::Event::OnPlayerTouchLeft();
        currentTouch[kLeft] = true;
    }
    if (RightButtonRect.Contains(finger)) {
        BigBridge::Event::PlayerTouchRight();
        if (!lastTouch[kRight]) BigBridge::Event::OnPlayerTouchRight();
        currentTouch[kRight] = true;
    }
    if (JumpAttackButtonRect.Contains(finger)) {
        if (!lastTouch[kJump]) BigBridge::Event::OnPlayerTouchJumpAttack();
        currentTouch[kJump] = true;
    }
}

void PlayerInput::Show(const Touched& touched) const {
    for (const Pad pad : {kLeft, kRight, kJump}) {
        ButtonImage[pad]->SetSprite(touched[pad] ? ClickButtonSprite[pad] : NormalButtonSprite[pad]);
    }
}

}  // namespace brimblet
