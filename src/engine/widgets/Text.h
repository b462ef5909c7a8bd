#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class Texture;

enum class VerticalAlign { Top, Middle, Bottom };

/// Text in its rectangle. It is shaped and rasterised only when it is drawn or measured after a change, so
/// setting the same text or another alpha in every frame costs nothing.
class Text final : public Graphic {
public:
    TextStyle style;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);

    /// The width that the text takes up as it is shown.
    float PreferredWidth() const { return Layout().Size().x; }
    float PreferredHeight() const { return Layout().Size().y; }
    bool Fits() const { return Layout().Fits(); }
    bool HasMissingGlyphs() const { return Layout().HasMissingGlyphs(); }
    const TextLayout& Layout() const;
    /// Where the lines stand in the object's own space.
    Rect Block() const;

    void Draw(Overlay& overlay, Color tint) override;

private:
    /// The layout and what, besides the text, it was made for.
    struct Shaping {
        bool current = false;
        std::unique_ptr<TextLayout> layout;
        TextStyle style;
        Vec2 box{0.0f};
        std::string language;
    };
    /// The picture and what, besides the layout, it was made for.
    struct Raster {
        bool current = false;
        TextPaint paint;
        float pixelsPerUnit = 0.0f;
        std::shared_ptr<Texture> texture;
        Vec2 offset{0.0f};
        Vec2 size{0.0f};
    };

    TextPaint Paint() const;
    void Rasterise(const TextPaint& paint, float pixelsPerUnit);

    std::string mText;
    mutable Shaping mShaping;
    mutable Raster mRaster;
};

}  // namespace engine
