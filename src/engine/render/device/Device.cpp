/*
 * Wraps the OpenGL ES calls for targets, clearing and textures. A picture starts at `Bind`, which
 * first deletes what `Release` has queued and then selects the framebuffer and viewport; the
 * clears act on whatever is bound then. `Upload` and `Read` both flip the rows, so pixels in
 * memory keep the top row first. `Release` itself makes no GL call.
 */
#include "engine/render/device/Device.h"

#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace engine::device {
namespace {

/// Never destroyed: textures held by statics release themselves into it at exit.
std::vector<std::pair<Kind, GLuint>>& Released() {
    static auto* released = new std::vector<std::pair<Kind, GLuint>>;
    return *released;
}

void FreeReleased() {
    for (const auto& [kind, name] : Released()) {
        if (kind == Kind::Texture) glDeleteTextures(1, &name);
        if (kind == Kind::DepthBuffer) glDeleteRenderbuffers(1, &name);
        if (kind == Kind::Framebuffer) glDeleteFramebuffers(1, &name);
    }
    Released().clear();
}

/// The card counts rows from the bottom.
void FlipRows(Pixels& pixels) {
    const std::ptrdiff_t row = std::ptrdiff_t{4} * pixels.width;
    auto bottom = pixels.rgba.end();
    // Swaps rows from both ends inward and stops once at most one row is left. With three rows, 0
    // and 2 trade places and the middle one stays; an empty picture swaps nothing.
    for (auto top = pixels.rgba.begin(); bottom - top > row; top += row) {
        bottom -= row;
        std::swap_ranges(top, top + row, bottom);
    }
}

}  // namespace

void Bind(const Target& target) {
    // Deleting the framebuffer in use would put binding 0 in its place, so this has to come before
    // the new bind.
    FreeReleased();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
}

void Clear(Color color) {
    // `glClear` obeys the depth mask: after a draw with depth writes off, the old depth would
    // stay.
    glDepthMask(GL_TRUE);
    // Colours in the framebuffer are premultiplied, so the clear colour has to be as well.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void BlackenMargins(const Target& target) {
    constexpr int kFarEdge = 1 << 14;
    const auto [x, y, width, height] = target.viewport;
    Bind(target);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_SCISSOR_TEST);
    // A viewport does not limit `glClear`, but the scissor does. With x 100 and width 600, the
    // side strips cover 0 to 100 and everything from 700 on.
    for (const Renderer::Viewport margin : {Renderer::Viewport{0, 0, x, kFarEdge},
                                            {x + width, 0, kFarEdge, kFarEdge},
                                            {0, 0, kFarEdge, y},
                                            {0, y + height, kFarEdge, kFarEdge}}) {
        glScissor(margin.x, margin.y, margin.width, margin.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

Pixels Read(const Target& target) {
    const auto [x, y, width, height] = target.viewport;
    Pixels pixels = Pixels::Filled(width, height);
    Bind(target);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    FlipRows(pixels);
    return pixels;
}

void Finish() {
    glFinish();
}

unsigned CreateTexture(Filter filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint sampling = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
    // The default minifying filter wants mipmaps, and `Upload` gives only level 0, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Upload(unsigned texture, Pixels pixels) {
    if (pixels.rgba.empty()) pixels = Pixels::Filled(1, 1);
    FlipRows(pixels);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
}

unsigned CreateFramebuffer(unsigned texture, unsigned& depth, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: `Upload`, which calls `glTexImage2D`, cannot be used on the
    // texture afterwards.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    Clear(Color::Clear());
    // A framebuffer may be made in the middle of a picture, so the earlier binding comes back.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return framebuffer;
}

void Release(Kind kind, unsigned name) {
    if (name != 0) Released().emplace_back(kind, name);
}

}  // namespace engine::device
