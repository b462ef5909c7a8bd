/*
 * Lays out text, rasterises it into a texture and draws that as one quad, with both results
 * cached. The layout is rebuilt when the text, style, box or language has changed, and this makes
 * the raster stale; the raster also depends on the paint and the pixels per unit. Opacity,
 * position and the object's own scale change only the quad.
 */
#include "engine/widgets/Text.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextOutline.h"
#include "engine/widgets/TextShadow.h"

namespace engine {
namespace {

/// Moves a picture that is shown at its own size on to whole pixels, where it stays sharp.
void SnapToPixels(Overlay::Corners& corners, float texturePixels, float density) {
    constexpr float kTolerance = 0.01f;
    if (std::abs((corners[1].x - corners[0].x) * density - texturePixels) > kTolerance) return;
    // At density 2 a corner at 10.3 lies at pixel 20.6, goes to 21 and so moves by 0.2. All
    // corners shift alike, which keeps the shape.
    const Vec2 shift = glm::round(corners[0] * density) / density - corners[0];
    for (Vec2& corner : corners) corner += shift;
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == mText) return;
    mText = text;
    mShaping.current = false;
}

const TextLayout& Text::Layout() const {
    const Vec2 box = GetRect().Size();
    if (!mShaping.current || mShaping.style != style || mShaping.box != box ||
        mShaping.language != Fonts::Language()) {
        mShaping.layout = std::make_unique<TextLayout>(mText, style, box);
        mShaping.style = style;
        mShaping.box = box;
        mShaping.language = Fonts::Language();
        mShaping.current = true;
        mRaster.current = false;
    }
    return *mShaping.layout;
}

Rect Text::Block() const {
    const Rect area = GetRect().LocalRect();
    const Vec2 size = Layout().Size();
    Vec2 share{0.5f};
    if (style.align != TextAlign::Center) share.x = style.align == TextAlign::Left ? 0.0f : 1.0f;
    if (verticalAlign != VerticalAlign::Middle)
        share.y = verticalAlign == VerticalAlign::Bottom ? 0.0f : 1.0f;
    // The share is the part of the free room left before the text: 80 units aligned right in 200
    // start 120 in.
    const Vec2 min = area.Min() + (area.Size() - size) * share;
    return {min.x, min.y, size.x, size.y};
}

void Text::Draw(Overlay& overlay, Color tint) {
    if (mText.empty()) return;
    // Must precede the raster check below: it refreshes the layout, which may mark the raster
    // stale.
    const Rect block = Block();

    // Plain text is rasterised white and tinted, so that a change of its colour is free too.
    TextPaint paint = Paint();
    const bool plain = !style.markup && paint == TextPaint{};
    // Alpha stays out of the fill and goes into the tint, so that fading needs no new texture.
    if (!plain) paint.fill = GetColor().WithAlpha(1.0f);
    tint = tint * (plain ? GetColor() : Color::White().WithAlpha(GetColor().a));

    // The object's own scale is left out: it is what animations change in every frame.
    const float pixelsPerUnit = Object().GetInParents<Canvas>()->ScaleFactor() * overlay.Density();
    if (!mRaster.current || mRaster.paint != paint || mRaster.pixelsPerUnit != pixelsPerUnit) {
        Rasterise(paint, pixelsPerUnit);
    }
    if (mRaster.size.x <= 0.0f) return;

    const Vec2 offset = mRaster.offset / pixelsPerUnit;
    const Vec2 size = mRaster.size / pixelsPerUnit;
    // The offset runs down from the block's top, but a rectangle starts at its bottom: top 50,
    // offset 3 and height 20 give 27.
    auto corners = CornersOf({block.x + offset.x, block.Max().y - offset.y - size.y, size.x, size.y});
    SnapToPixels(corners, mRaster.size.x, overlay.Density());
    overlay.DrawQuad(corners, mRaster.texture.get(), Overlay::kWholeTexture, tint, GetMaterial().get());
}

TextPaint Text::Paint() const {
    TextPaint paint;
    // A disabled effect leaves the defaults, so the text can still count as plain.
    if (const auto* outline = Object().Get<TextOutline>(); outline != nullptr && outline->Enabled()) {
        paint.outline = outline->color;
        paint.outlineWidth = outline->width;
    }
    if (const auto* shadow = Object().Get<TextShadow>(); shadow != nullptr && shadow->Enabled()) {
        paint.shadow = shadow->color;
        paint.shadowOffset = shadow->offset;
    }
    return paint;
}

void Text::Rasterise(const TextPaint& paint, float pixelsPerUnit) {
    TextBitmap bitmap = Layout().Rasterise(paint, pixelsPerUnit);
    // Read before the pixels are moved into the texture.
    const Vec2 size(bitmap.pixels.width, bitmap.pixels.height);
    mRaster = {true,          paint, pixelsPerUnit, std::make_shared<Texture>(std::move(bitmap.pixels)),
               bitmap.offset, size};
}

}  // namespace engine
