/*
 * Draws a sprite, a texture or a plain rectangle inside the widget's rectangle. The setters leave
 * at most one of the two pictures set, so drawing tests the sprite alone; a null texture then
 * means the plain rectangle.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Overlay.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    mSprite = std::move(sprite);
    mTexture = nullptr;
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    mTexture = std::move(texture);
    mSprite = nullptr;
}

void Image::Draw(Overlay& overlay, Color tint) {
    // Scrolled-away pictures are not even rasterised.
    const Rect bounds = GetRect().ScreenRect();
    if (bounds.Max().x <= 0.0f || bounds.x >= overlay.Size().x) return;

    const Rect area = GetRect().LocalRect();
    Vec2 size = area.Size() - 2.0f * inset;
    if (size.x <= 0.0f || size.y <= 0.0f || bounds.width <= 0.0f || bounds.height <= 0.0f) return;
    if (keepAspect && (mSprite || mTexture)) {
        const Vec2 own = mSprite ? mSprite->Size() : mTexture->Size();
        // The smaller ratio fits both sides: a 200 by 100 picture in 100 by 100 gets 0.5 and
        // becomes 100 by 50.
        size = own * std::min(size.x / own.x, size.y / own.y);
    }
    const Vec2 min = area.Center() - size * 0.5f;
    const Overlay::Corners corners = CornersOf({min.x, min.y, size.x, size.y});
    tint = tint * GetColor();
    if (mSprite) {
        // The left edge's length in pixels over its length in units includes the object's scale,
        // so borders grow with it.
        const float pixelsPerUnit = Distance(corners[0], corners[3]) / size.y;
        overlay.DrawSprite(corners, *mSprite, tint, borderScale * pixelsPerUnit, GetMaterial().get());
    } else {
        overlay.DrawQuad(corners, mTexture.get(), Overlay::kWholeTexture, tint, GetMaterial().get());
    }
}

}  // namespace engine
