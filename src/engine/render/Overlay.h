#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;
class Painter;
class ParticleRenderer;

/// Flat drawing over a picture, in the order of the calls. Coordinates are pixels from the bottom left of
/// the screen, or of the camera's target texture. Neighbouring quads of one texture share a draw call.
/// A material's shader takes the place of the standard one: `Shader::Find("silhouette")` draws a picture's
/// shape in the material's fill.
class Overlay {
public:
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec2, 4>;
    static constexpr Rect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

    Overlay(Painter& painter, Vec2 size, float density) : mPainter(painter), mSize(size), mDensity(density) {}

    Vec2 Size() const { return mSize; }
    /// Real pixels to one of the overlay's: not 1 in a resized window. Rasterise text at this density.
    float Density() const { return mDensity; }

    /// A null texture is plain white. Textures and materials must outlive the `DrawOverlay` call.
    void DrawQuad(const Corners& corners, const Texture* texture, Rect uv = kWholeTexture, Color tint = {},
                  const Material* material = nullptr);
    void DrawRect(Rect rect, const Texture* texture, Rect uv = kWholeTexture, Color tint = {},
                  const Material* material = nullptr);
    /// Stretches the sprite over a parallelogram. Its border is not stretched, but drawn `borderScale`
    /// pixels to the sprite's pixel, or smaller where it would not fit.
    void DrawSprite(const Corners& corners, const Sprite& sprite, Color tint = {}, float borderScale = 1.0f,
                    const Material* material = nullptr);
    /// Draws particles with their object at `origin` and `scale` pixels to their unit.
    void DrawParticles(const ParticleRenderer& particles, Vec2 origin, float scale);

    /// Nothing is drawn outside the rectangle until the next call.
    void SetScissor(std::optional<Rect> rect);

private:
    Painter& mPainter;
    Vec2 mSize;
    float mDensity;
};

/// Something that draws an overlay, such as a canvas. It is known to the renderer for as long as it exists.
class OverlaySource {
public:
    OverlaySource();
    virtual ~OverlaySource();
    OverlaySource(const OverlaySource&) = delete;
    OverlaySource& operator=(const OverlaySource&) = delete;

    virtual bool OverlayShown() const = 0;
    /// On the same scale as `Camera::order`; equals are drawn oldest first.
    virtual int OverlayOrder() const = 0;
    /// The camera whose picture it is part of; null for the screen.
    virtual const Camera* OverlayCamera() const { return nullptr; }
    virtual void DrawOverlay(Overlay& overlay) = 0;

    /// Oldest first.
    static const std::vector<OverlaySource*>& All();
};

}  // namespace engine
