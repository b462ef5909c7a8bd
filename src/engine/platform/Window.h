#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// The process's one window, of the size of `Screen`, with a current OpenGL ES 3.0 context that has alpha
/// and depth. Whatever fails throws `std::runtime_error` with a line for the player.
class Window {
public:
    enum class Mode {
        Desktop,
        /// Needs no display and shows nothing.
        Offscreen
    };

    Window(const std::string& title, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The largest size of that shape which fits on the desktop.
    static glm::ivec2 LargestFitting(glm::ivec2 shape);

    /// `rgba` holds `side` rows of `side` pixels, top row first.
    void SetIcon(std::span<const std::uint8_t> rgba, int side);
    /// Hands what has happened since the last call to `Input`, `Screen` and `Device`.
    void PollEvents();
    /// False while nothing that is drawn could be seen.
    bool IsVisible() const;
    /// Shows what was drawn; where the display allows, this waits for its refresh.
    void Present();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace engine
