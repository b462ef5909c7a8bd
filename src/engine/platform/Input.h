#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// clang-format off
/// `Other` stands for every key that has no use in the game.
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space,
    Left, Right, Up, Down, Escape, Return, Backspace, Delete, Home, End, Tab, Other
};
// clang-format on

/// A touch, the mouse with its button down, or a key that is bound to a point.
struct Finger {
    enum class Phase : std::uint8_t { Began, Held, Ended };

    std::int64_t id = 0;
    /// In screen pixels from the bottom left.
    Vec2 position{0.0f};
    Phase phase = Phase::Began;
    /// It stands for a key: widgets pay it no heed.
    bool fromKey = false;
    /// It ended because the window lost the focus, which is no click.
    bool cancelled = false;

    bool IsDown() const { return phase != Phase::Ended; }
};

/// What the player is doing. The answers change at the start of a frame and hold until the next. A press,
/// however short, is down for one frame, and ends in a later one.
namespace Input {

/// Oldest first, those that ended in this frame included.
std::span<const Finger> Fingers();
/// The same without those that ended.
std::span<const Finger> FingersDown();
/// The oldest finger that is no key, or null.
const Finger* Pointer();
/// True in the frame in which `Pointer` goes down.
bool PointerWentDown();
/// Where the mouse or the pointer was last seen, pressed or not.
Vec2 PointerPosition();
/// Notches turned in this frame: x to the right, y away from the player.
Vec2 Wheel();

/// True in the frame in which the key goes down.
bool KeyWentDown(Key key);
/// Like `KeyWentDown`, and true again whenever the held key repeats: for editing text.
bool KeyTyped(Key key);
bool KeyHeld(Key key);
/// From now on, holding `key` is also a finger on `point`.
void BindKeyToPoint(Key key, Vec2 point);
void UnbindKey(Key key);

/// While a text field has the focus, letters and Space are text and no keys, and no key is a finger.
/// `field`, in screen pixels, tells an input method where to show its candidates.
void SetTextFocus(bool focused, Rect field = {});
/// The focused field's rectangle.
const std::optional<Rect>& TextFocus();
/// The UTF-8 text entered in this frame. Text and an editing key never arrive in the same frame.
const std::string& Text();
/// What the input method is still composing.
const std::string& Composition();

/// The one way in, for the window, the driver and tests alike. It takes effect in the next frame.
namespace Feed {

/// The finger goes down, or moves.
void Touch(std::int64_t id, Vec2 position);
void Lift(std::int64_t id);
/// The mouse moves with no button down.
void Hover(Vec2 position);
void Wheel(Vec2 notches);
/// For a key that is already down, this is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string_view text);
void Composition(std::string_view text);
/// Cancels every finger and releases every key.
void LiftAll();

}  // namespace Feed
}  // namespace Input
}  // namespace engine
