/*
 * Reads a picture file at the first question about its size or at the first draw, then hands its
 * bytes over to the card.
 */
#include "engine/render/PngTexture.h"

#include "engine/render/device/Device.h"

namespace engine {

PngTexture::~PngTexture() {
    device::Release(device::Kind::Texture, mOnCard);
}

unsigned PngTexture::DeviceName(float /*density*/) const {
    if (mOnCard != 0) return mOnCard;
    Pixels& picture = Read();
    mOnCard = device::CreateTexture(GetFilter());
    // Width and height stay behind, so Read() does not load the file again for them.
    device::Upload(mOnCard, {picture.width, picture.height, std::move(picture.rgba)});
    return mOnCard;
}

Pixels& PngTexture::Read() const {
    if (mPicture.width == 0) mPicture = GetPixels();
    return mPicture;
}

}  // namespace engine
