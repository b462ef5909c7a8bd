/*
 * Translates SDL events into calls on `Input::Feed` and `Device`. `DispatchWindowEvents` first
 * brings text input in line with the focused field, then drains the queue through `Dispatch`,
 * which picks a handler by event type. Mouse and touch positions both pass through
 * `Screen::FromWindow`, so the feed receives screen points from either, and the mouse's left
 * button acts as one more finger.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// The id under which the left button's touches are reported, so that press, drag and release match
// up.
constexpr std::int64_t kMouseFinger = -1;

Key KeyFromCode(SDL_Keycode code) {
    // Relies on `Key` listing its letters in a row from A, as SDL's codes do: SDLK_c lands two
    // after `Key::A`.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return Key::Other;
    }
}

Vec2 MousePoint(SDL_Window* window, int x, int y) {
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Mouse positions come in window units, which need not be pixels, so they are divided by the
    // window size. The half aims at the middle of the unit: in a window 640 wide, x = 0 becomes
    // the share 0.5 / 640.
    return Screen::FromWindow((Vec2(x, y) + 0.5f) / Vec2(size));
}

void OnMouseButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        Input::Feed::Touch(kMouseFinger, MousePoint(window, event.x, event.y));
    } else {
        Input::Feed::Lift(kMouseFinger);
    }
}

void OnMouseMotion(SDL_Window* window, const SDL_MouseMotionEvent& event) {
    const Vec2 point = MousePoint(window, event.x, event.y);
    if ((event.state & SDL_BUTTON_LMASK) != 0) {
        Input::Feed::Touch(kMouseFinger, point);
    } else {
        Input::Feed::Hover(point);
    }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (event.type == SDL_FINGERUP) {
        Input::Feed::Lift(event.fingerId);
    } else {
        // Finger positions already arrive as shares of the window.
        Input::Feed::Touch(event.fingerId, Screen::FromWindow({event.x, event.y}));
    }
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // Releases that happen while another window has the focus may never arrive, so whatever is
    // held is let go first, before listeners hear of the loss.
    Input::Feed::LiftAll();
    Device::FocusLost().Emit();
}

void Dispatch(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Device::Quit(); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_KEYDOWN: Input::Feed::KeyDown(KeyFromCode(event.key.keysym.sym)); break;
        case SDL_KEYUP: Input::Feed::KeyUp(KeyFromCode(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: Input::Feed::Text(event.text.text); break;
        case SDL_TEXTEDITING: Input::Feed::Composition(event.edit.text); break;
        case SDL_MOUSEMOTION: OnMouseMotion(window, event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(window, event.button); break;
        case SDL_MOUSEWHEEL: Input::Feed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event.tfinger); break;
        default: break;
    }
}

/// The input method is on only while a field has the focus: otherwise it would swallow the keys.
void FollowTextFocus(SDL_Window* window) {
    const std::optional<Rect>& field = Input::TextFocus();
    if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The y axis flips, so the field's lower corner has the larger window y and the rectangle
    // starts at `high.y`. With a 640 by 1136 window that matches the screen, a field from (160,
    // 284) to (480, 568) gives x 160, y 568, width 320, height 284.
    const glm::ivec2 low = Screen::ToWindow(field->Min()) * Vec2(size);
    const glm::ivec2 high = Screen::ToWindow(field->Max()) * Vec2(size);
    const SDL_Rect area{low.x, high.y, high.x - low.x, low.y - high.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

}  // namespace

std::optional<Key> KeyFromName(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    // A key that SDL knows but `KeyFromCode` does not map comes back as `Key::Other`, not as
    // nothing.
    return code != SDLK_UNKNOWN ? std::optional(KeyFromCode(code)) : std::nullopt;
}

void DispatchWindowEvents(SDL_Window* window) {
    FollowTextFocus(window);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Dispatch(window, event);
}

}  // namespace engine
