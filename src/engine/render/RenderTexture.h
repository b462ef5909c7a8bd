#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture that a camera draws into. It has a 16-bit depth buffer and is at least one pixel each way.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, Filter filter = Filter::Smooth);
    ~RenderTexture() override;

    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    /// Reads the picture back from the card.
    Pixels GetPixels() const override;
    /// A new, opaque texture (24-bit RGB) of what has been drawn.
    TexturePtr ReadBack() const;

    unsigned DeviceName(float density) const override;
    /// For the renderer.
    unsigned Framebuffer() const;

private:
    int mWidth;
    int mHeight;
    mutable unsigned mColor = 0;
    mutable unsigned mDepth = 0;
    mutable unsigned mFramebuffer = 0;
};

}  // namespace engine
