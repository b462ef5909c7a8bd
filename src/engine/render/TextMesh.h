#pragma once

#include <string>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

/// Text that stands in the level, centred on its object. Settings other than the paint are read when the
/// text is next drawn after a change of text.
class TextMesh final : public Drawable {
public:
    /// The font size in the object's units.
    float size = 0.3f;
    /// Above 0: lines wrap at this width.
    float wrapWidth = 0.0f;
    Paint paint = Role::Fill;

    explicit TextMesh(std::string text = {}) : mText(std::move(text)) {}

    const std::string& Text() const { return mText; }
    void SetText(std::string_view text);

private:
    bool MayShow(const Painter& painter) override;
    void Draw(Painter& painter) override;
    void Rasterise(float density);

    std::string mText;
    TexturePtr mPicture;
    Rect mRect;
    /// Pixels a unit in `mPicture`; 0 while it is out of date.
    float mDensity = 0.0f;
};

}  // namespace engine
