/*
 * Makes sprites from vector pictures and works out which part of the texture they show.
 */
#include "engine/render/Sprite.h"

namespace engine {

SpritePtr Sprite::FromSvg(const std::string& asset, const std::string& element, float pixelsPerUnit) {
    return std::make_shared<Sprite>(
        Sprite{.texture = Texture::FromSvg(asset, element), .pixelsPerUnit = pixelsPerUnit});
}

Vec2 Sprite::Size() const {
    return rect.width > 0.0f || !texture ? rect.Size() : texture->Size();
}

Rect Sprite::Uv() const {
    if (rect.width <= 0.0f || !texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const Vec2 whole = texture->Size();
    // A rect 25 wide at x 50, in a texture 100 wide, gives x 0.5 and width 0.25.
    return {rect.x / whole.x, rect.y / whole.y, rect.width / whole.x, rect.height / whole.y};
}

}  // namespace engine
