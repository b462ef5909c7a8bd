#pragma once

#include <memory>

#include "engine/render/Pixels.h"
#include "engine/render/Shader.h"

/// Draws frames. Everything here but `WarmUp` needs the window's graphics context.
namespace engine::Renderer {

/// Where the screen lies in the window's framebuffer, in its pixels from the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws every live camera and overlay into the window. What lies outside `viewport` is black.
void DrawFrame(const Viewport& viewport);
/// The same, at the screen's own size.
void DrawFrame();
/// Draws a frame at the screen's size into memory. The picture is opaque.
Pixels CaptureFrame();

/// Waits until the card has finished drawing.
void Finish();
/// The draw calls of the last frame.
int DrawCalls();
/// The least that a frame can cost, for comparison: clears a target of the screen's size and copies it
/// to the window.
void DrawBareFrame();

enum class ShaderUse { Surface, Blended, Backdrop, ScreenEffect };
/// Has a shader compiled ahead of its first use, one a frame, so that switching to it causes no hitch.
void WarmUp(const std::shared_ptr<const Shader>& shader, ShaderUse use);

}  // namespace engine::Renderer
