/*
 * Holds a picture in memory and sends it to the card at the first DeviceName, or at the next one
 * after SetPixels.
 */
#include "engine/render/Texture.h"

#include "engine/render/device/Device.h"

namespace engine {

Texture::Texture(Pixels pixels, Filter filter) : mPixels(std::move(pixels)), mFilter(filter) {}

Texture::~Texture() {
    device::Release(device::Kind::Texture, mName);
}

void Texture::SetPixels(Pixels pixels) {
    mPixels = std::move(pixels);
    // `mName` is kept, so the new picture goes into the same card texture.
    mUploaded = false;
}

unsigned Texture::DeviceName(float /*density*/) const {
    if (mName == 0) mName = device::CreateTexture(mFilter);
    if (!mUploaded) device::Upload(mName, mPixels);
    mUploaded = true;
    return mName;
}

}  // namespace engine
