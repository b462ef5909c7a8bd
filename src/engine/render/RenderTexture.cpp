/*
 * Makes a colour texture and a framebuffer around it at the first drawing, sampling or read-back,
 * and releases them on destruction.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/device/Device.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, Filter filter)
    : Texture({}, filter), mWidth(std::max(width, 1)), mHeight(std::max(height, 1)) {}

RenderTexture::~RenderTexture() {
    device::Release(device::Kind::Framebuffer, mFramebuffer);
    device::Release(device::Kind::DepthBuffer, mDepth);
    device::Release(device::Kind::Texture, mColor);
}

unsigned RenderTexture::Framebuffer() const {
    if (mFramebuffer == 0) {
        mColor = device::CreateTexture(GetFilter());
        mFramebuffer = device::CreateFramebuffer(mColor, mDepth, mWidth, mHeight);
    }
    return mFramebuffer;
}

unsigned RenderTexture::DeviceName(float /*density*/) const {
    // `mColor` is 0 until the framebuffer has been made, so this must come before it is returned.
    Framebuffer();
    return mColor;
}

Pixels RenderTexture::GetPixels() const {
    return device::Read({Framebuffer(), {0, 0, mWidth, mHeight}});
}

TexturePtr RenderTexture::ReadBack() const {
    Pixels pixels = GetPixels();
    // Alpha is the last byte of each pixel: bytes 3, 7, 11 and so on become 0xFF.
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 0xFF;
    return std::make_shared<Texture>(std::move(pixels));
}

}  // namespace engine
