#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture, with a size in the world.
struct Sprite {
    TexturePtr texture;
    /// In the texture's pixels from its bottom left; empty means all of it.
    Rect rect;
    /// The point that sits on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;
    /// The margins that nine-slicing does not stretch, in pixels: left, bottom, right, top.
    Vec4 border{0.0f};

    /// See `Texture::FromSvg`. A pixel is one unit of the page's width and height.
    static std::shared_ptr<Sprite> FromSvg(const std::string& asset, const std::string& element = {},
                                           float pixelsPerUnit = 100.0f);

    /// In pixels.
    Vec2 Size() const;
    /// `rect` in texture coordinates.
    Rect Uv() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
