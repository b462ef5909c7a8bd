#pragma once

#include <memory>

#include "engine/widgets/Graphic.h"

namespace engine {

struct Sprite;
class Texture;

/// A sprite or a whole texture, multiplied by the colour; with neither, a plain rectangle.
class Image final : public Graphic {
public:
    /// Shows the picture as large as fits without distorting it.
    bool keepAspect = false;
    /// Units to a pixel of the sprite's border, which is not stretched.
    float borderScale = 1.0f;
    /// How far inside the rectangle the picture stays on each side: a small button can have a large target.
    Vec2 inset{0.0f};

    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    /// Each replaces the other.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetTexture(std::shared_ptr<Texture> texture);

    void Draw(Overlay& overlay, Color tint) override;

private:
    std::shared_ptr<Sprite> mSprite;
    std::shared_ptr<Texture> mTexture;
};

}  // namespace engine
