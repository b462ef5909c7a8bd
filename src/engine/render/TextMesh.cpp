/*
 * Draws text as one picture, laid out at a fixed font size and kept while it suits the density on
 * screen. SetText marks it stale with a density of 0, which Draw notices and has Rasterise put
 * right.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Text is laid out at this font size, whatever size it is shown at.
constexpr float kLayoutEm = 32.0f;
/// It is rasterised again when it is shown this many times larger or smaller.
constexpr float kDensityTolerance = 1.3f;

}  // namespace

void TextMesh::SetText(std::string_view text) {
    if (text == mText) return;
    mText = text;
    mDensity = 0.0f;
}

bool TextMesh::MayShow(const Painter& painter) {
    const float scale = painter.GetView().PoseOf(Object().GetTransform().LocalToWorld()).Scale();
    // Takes each byte as one font size wide, a rough measure that needs no layout. Empty text
    // gives 0 and is not drawn.
    const float longest = size * static_cast<float>(mText.size());
    const float reach = scale * (wrapWidth > 0.0f ? std::min(longest, wrapWidth) : longest);
    return reach > 0.0f && painter.GetView().Sees(Object().Position(), {reach, reach, 0.0f});
}

void TextMesh::Draw(Painter& painter) {
    const Pose pose = painter.GetView().PoseOf(Object().GetTransform().LocalToWorld());
    const float density = pose.Scale() * painter.GetView().PixelsPerUnit(pose.origin.z);
    // A picture made at density 100 is kept from about 77 to 130. A density of 0 fails the first
    // test at once.
    if (density > mDensity * kDensityTolerance || density * kDensityTolerance < mDensity) Rasterise(density);
    if (!mPicture) return;
    painter.Picture(pose, mRect, 0.0f, *mPicture, {0.0f, 0.0f, 1.0f, 1.0f}, paint.Resolve(MaterialOrPlain()));
}

void TextMesh::Rasterise(float density) {
    const float unit = size / kLayoutEm;
    const TextLayout layout(mText, {.size = kLayoutEm, .wrap = wrapWidth > 0.0f}, {wrapWidth / unit, 0.0f});
    TextBitmap bitmap = layout.Rasterise({}, density * unit);
    const Vec2 extent = Vec2(bitmap.pixels.width, bitmap.pixels.height) / density;
    // The layout runs down from its top left corner. Taking off half its size centres it; the next
    // line flips y, as a Rect starts at the bottom.
    const Vec2 fromTopLeft = bitmap.offset / density - layout.Size() * (0.5f * unit);
    mRect = {fromTopLeft.x, -fromTopLeft.y - extent.y, extent.x, extent.y};
    // Set even when nothing visible came out, so that blank text is not rasterised again for each
    // frame.
    mDensity = density;
    mPicture = bitmap.pixels.rgba.empty() ? nullptr : std::make_shared<Texture>(std::move(bitmap.pixels));
}

}  // namespace engine
