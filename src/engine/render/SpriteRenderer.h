#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the object's xy plane. Solids in front of it hide it.
class SpriteRenderer final : public Drawable {
public:
    SpritePtr sprite;
    Color color;

    explicit SpriteRenderer(SpritePtr shown = nullptr) : sprite(std::move(shown)) {}

private:
    bool MayShow(const Painter& painter) override;
    void Draw(Painter& painter) override;
};

}  // namespace engine
