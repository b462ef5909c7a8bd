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
    /// Above 0, the picture is cut in nine: its four quarters become corners of this size, or less in a
    /// small rectangle, and its centre lines are stretched between them. A disc gives a rounded box.
    float cornerSize = 0.0f;

    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    /// Each replaces the other.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetTexture(std::shared_ptr<Texture> texture);

    void Draw(Painter& painter) override;

private:
    std::shared_ptr<Sprite> mSprite;
    std::shared_ptr<Texture> mTexture;
};

}  // namespace engine
