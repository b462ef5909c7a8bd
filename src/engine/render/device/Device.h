#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

/// The graphics card, in the few terms that the rest of the renderer needs.
namespace engine::device {

/// A rectangle of a framebuffer to draw into. Framebuffer 0 is the window's.
struct Target {
    unsigned framebuffer = 0;
    Renderer::Viewport viewport;

    Vec2 Size() const { return {static_cast<float>(viewport.width), static_cast<float>(viewport.height)}; }
};

void Bind(const Target& target);
/// These two clear the whole of the bound framebuffer. `Clear` clears its depth too.
void Clear(Color color);
void ClearDepth();
/// Paints what lies outside the target's viewport black.
void BlackenMargins(const Target& target);
Pixels Read(const Target& target);
void Finish();

unsigned CreateTexture(Filter filter);
void Upload(unsigned texture, Pixels pixels);
/// Gives a texture its storage, makes a depth buffer and returns a framebuffer of the two.
unsigned CreateFramebuffer(unsigned texture, unsigned& depth, int width, int height);

enum class Kind { Texture, DepthBuffer, Framebuffer };
/// Frees it at the next `Bind`, so that an owner may also die after the context has gone.
void Release(Kind kind, unsigned name);

}  // namespace engine::device
