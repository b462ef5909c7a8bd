#pragma once

#include <array>
#include <memory>

#include "utility/QyvBehaviour.h"

namespace engine {
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace brimblet {

/// Turns touches on the three on-screen buttons into the hero's controls, and any touch into a retry once
/// the hero lies dead. The arrow keys and Space are fingers on the buttons.
class PlayerInput : public QyvBehaviour {
public:
    /// Indexes the arrays.
    enum Pad : std::size_t { kLeft, kRight, kJump, kPadCount };

    // What reacts to a finger: children of the canvas, with their pivots at their centres.
    Handle<RectTransform> LeftButtonRectTransform;
    Handle<RectTransform> RightButtonRectTransform;
    Handle<RectTransform> JumpAttackButtonRectTransform;

    std::array<Handle<Image>, kPadCount> ButtonImage;
    std::array<std::shared_ptr<Sprite>, kPadCount> NormalButtonSprite;
    std::array<std::shared_ptr<Sprite>, kPadCount> ClickButtonSprite;

    /// In screen pixels, from the start on.
    Rect AreaOf(Pad pad) const {
        return std::array{LeftButtonRect, RightButtonRect, JumpAttackButtonRect}[pad];
    }

private:
    using Touched = std::array<bool, kPadCount>;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RaiseEventsAt(Vec2 finger, Touched& currentTouch) const;
    void Show(const Touched& touched) const;

    Rect LeftButtonRect;
    Rect RightButtonRect;
    Rect JumpAttackButtonRect;
    Touched lastTouch{};
};

}  // namespace brimblet
