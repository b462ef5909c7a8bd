/*
 * Opens the SDL window and its OpenGL ES context, and passes the drawable size on to `Screen`. The
 * constructor goes through a fixed sequence: video subsystem, context attributes, window, context,
 * swap interval and first size report. Each later call to `PollEvents` dispatches the pending
 * events and then reports the size again. `LargestFitting` can run before there is a window, since
 * it starts the video subsystem itself.
 */
#include "engine/platform/Window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/platform/WindowEvents.h"

namespace engine {
namespace {

constexpr int kChannelBits = 8;
constexpr int kDepthBits = 24;
/// Room for a title bar, whose height is not known before there is a window.
constexpr int kFrameAllowance = 48;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

void StartVideo(Window::Mode mode) {
    // Only the first start picks a driver; a later call with another mode changes nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also turn touches into mouse events, and one finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Window::Mode::Offscreen) {
        // Override priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); chosen == nullptr || *chosen == '\0') {
        // Left to itself, the library falls back on a driver that shows nothing.
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open the display");
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
}

void ReportSize(SDL_Window* window) {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetOutputSize(pixels.x, pixels.y);
}

}  // namespace

Window::Window(const std::string& title, Mode mode)
    : mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
    StartVideo(mode);
    AskForContext();
    const Uint32 flags =
        mode == Mode::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   Screen::Width(), Screen::Height(), flags | SDL_WINDOW_OPENGL));
    if (!mWindow) Fail("open a window on the display");
    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext) Fail("get OpenGL ES 3.0 from the display");
    // The graphics driver stays loaded until the process ends: unloading it strands what it has allocated.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetSwapInterval(mode == Mode::Desktop ? 1 : 0);
    ReportSize(mWindow.get());
}

// Members are destroyed in reverse order of declaration, so the context goes before its window.
Window::~Window() = default;

glm::ivec2 Window::LargestFitting(glm::ivec2 shape) {
    StartVideo(Mode::Desktop);
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) Fail("measure the display");
    // Whichever of height and width runs out first sets the height. For 640 by 1136 on a usable
    // area of 1920 by 1080 that is min(1032, 3408) = 1032, and the width, rounded to the nearest
    // pixel, is 581.
    const int height = std::min(desktop.h - kFrameAllowance, desktop.w * shape.y / shape.x);
    return {(height * shape.x + shape.y / 2) / shape.y, height};
}

void Window::SetIcon(std::span<const std::uint8_t> rgba, int side) {
    constexpr int kPixelBytes = 4;
    // The surface only borrows `rgba`, which is read but not changed here, hence the cast. It can
    // be freed right after use, as SDL keeps its own copy of the icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), side, side,
                                                           kPixelBytes * kChannelBits, side * kPixelBytes,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::PollEvents() {
    DispatchWindowEvents(mWindow.get());
    ReportSize(mWindow.get());
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(mWindow.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(mWindow.get());
}

}  // namespace engine
