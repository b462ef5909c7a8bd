#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// The em, in the units of the box.
    float size = 28.0f;
    /// The text shrinks as far as this to fit its box; 0 keeps the size.
    float minSize = 0.0f;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    /// Reads <color=#rrggbb>, <color=#rrggbbaa> or <color=name> up to </color>; all else stands as written.
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

/// How text is painted. Lengths are in the units of the box; y is up.
struct TextPaint {
    Color fill;
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;
    Color shadow = Color::Clear();
    Vec2 shadowOffset{0.0f};

    bool operator==(const TextPaint&) const = default;
};

struct TextBitmap {
    /// Empty for text without ink.
    Pixels pixels;
    /// The bitmap's top-left corner from that of the text block, in pixels, y down.
    Vec2 offset{0.0f};
};

/// A piece of UTF-8 text shaped and broken into lines for a box. The lines form a block as wide as the
/// longest of them.
class TextLayout {
public:
    /// A side of `box` that is 0 sets no limit.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {});
    ~TextLayout();

    Vec2 Size() const;
    /// The em after shrinking.
    float FontSize() const;
    /// False when the block is larger than the box, or a word had to be cut.
    bool Fits() const;
    bool HasMissingGlyphs() const;
    /// How far from the block's left edge a caret before byte `index` stands.
    float CaretX(std::size_t index) const;

    TextBitmap Rasterise(const TextPaint& paint, float pixelsPerUnit) const;

private:
    struct Shaped;
    std::unique_ptr<Shaped> mShaped;
};

}  // namespace engine
