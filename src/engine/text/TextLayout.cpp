/*
 * Shapes a text once at a fixed size and fits it to a box by changing a scale factor instead of
 * the font. The constructor strips markup, sets the attributes, shrinks the text until it fits
 * and, if it is still too wide, cuts it. Shaped keeps the Pango layout together with the chosen
 * size and the measured rectangles, which the queries and Rasterise then read. Three kinds of
 * length meet here: units of the box, layout pixels (units divided by Scale) and Pango units
 * (layout pixels times PANGO_SCALE).
 */
#include "engine/text/TextLayout.h"

#include <cstring>

#include <glm/common.hpp>

#include "engine/text/ColorMarkup.h"
#include "engine/text/Shaper.h"

namespace engine {
namespace {

/// In ems, the same for every script, with room for stacked Vietnamese and Thai marks.
constexpr float kLineHeight = 1.32f;
// In layout pixels: how far a letter grows on each side.
constexpr float kThickening = 0.013f * Shaper::kEm;
constexpr float kShrinkStep = 0.95f;
/// In units; so that a box made to a text's own measure holds it.
constexpr float kSlack = 0.5f;
/// A bound on the texture that a runaway text can ask for.
constexpr float kLargestBitmap = 4096.0f;

PangoAlignment ToPango(TextAlign align) {
    if (align == TextAlign::Left) return PANGO_ALIGN_LEFT;
    return align == TextAlign::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

/// Thai's line breaker would part a count such as "3/10" at its slash.
void JoinFractions(PangoAttrList* list, std::string_view text) {
    // The bounds leave a byte on both sides of the slash. In "3/10" the slash is byte 1, so bytes
    // 0 to 2 are joined, which rules out a break on either side of it.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != '/' || !g_ascii_isdigit(text[i - 1]) || !g_ascii_isdigit(text[i + 1])) continue;
        PangoAttribute* joined = pango_attr_allow_breaks_new(FALSE);
        joined->start_index = static_cast<guint>(i - 1);
        joined->end_index = static_cast<guint>(i + 2);
        pango_attr_list_insert(list, joined);
    }
}

// Needs the layout's text to be set already, since the fractions are looked up in it. The list
// takes ownership of the attributes inserted, and the layout keeps its own reference to the list.
void SetAttributes(PangoLayout* layout, const std::vector<ColorMarkup::Span>& spans) {
    PangoAttrList* list = pango_attr_list_new();
    JoinFractions(list, pango_layout_get_text(layout));
    pango_attr_list_insert(
        list, pango_attr_line_height_new_absolute(static_cast<int>(kLineHeight * Shaper::kEm * PANGO_SCALE)));
    const auto wide = [](float channel) { return static_cast<guint16>(std::lround(channel * G_MAXUINT16)); };
    // Spans go in by order of opening, so a nested colour comes after the outer one and wins where
    // they overlap.
    for (const auto& [begin, end, color] : spans) {
        for (PangoAttribute* each : {pango_attr_foreground_new(wide(color.r), wide(color.g), wide(color.b)),
                                     pango_attr_foreground_alpha_new(wide(color.a))}) {
            each->start_index = static_cast<guint>(begin);
            each->end_index = static_cast<guint>(end);
            pango_attr_list_insert(list, each);
        }
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// Paints the letters, grown by `grow` on every side, in one colour.
void PaintSilhouette(cairo_t* cairo, PangoLayout* layout, Color color, Vec2 offset, float grow) {
    // Drawn opaque into a group and faded as a whole. Stroke and fill overlap, so at alpha 0.5
    // painting them directly would give 0.75 where both fall.
    cairo_push_group(cairo);
    SetSource(cairo, color.WithAlpha(1.0f));
    cairo_move_to(cairo, offset.x, offset.y);
    pango_cairo_layout_path(cairo, layout);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on the outline, so half its width lies outside the letter.
    cairo_set_line_width(cairo, 2.0f * grow);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, color.a);
}

bool IsSlender(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    // The family name belongs to the description, so the comparison has to come before the free.
    const bool slender = std::string_view(pango_font_description_get_family(description)) == Shaper::kFamily;
    pango_font_description_free(description);
    return slender;
}

// The colour that show_layout will give this run: its attributes laid over the fill. Colour and
// alpha are separate attributes, so each replaces its own part and leaves the other, whichever
// comes first.
Color ColorOf(const PangoItem& item, Color color) {
    const auto share = [](int channel) { return static_cast<float>(channel) / G_MAXUINT16; };
    for (const GSList* each = item.analysis.extra_attrs; each != nullptr; each = each->next) {
        auto* attribute = static_cast<PangoAttribute*>(each->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& own = pango_attribute_as_color(attribute)->color;
            color = {share(own.red), share(own.green), share(own.blue), color.a};
        } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            color.a = share(pango_attribute_as_int(attribute)->value);
        }
    }
    return color;
}

/// Strokes the letters of the main typeface, whose bold is much lighter than that of its fallbacks.
void Thicken(cairo_t* cairo, PangoLayout* layout, Color fill) {
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2.0f * kThickening);
    const std::unique_ptr<PangoLayoutIter, Shaper::Deleter<pango_layout_iter_free>> runs(
        pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        // The end of a line yields a null run. In a do-while loop, continue still evaluates the
        // condition, so the iterator moves on.
        if (run == nullptr || run->item->analysis.font == nullptr || !IsSlender(run->item->analysis.font))
            continue;
        PangoRectangle place;
        pango_layout_iter_get_run_extents(runs.get(), nullptr, &place);
        // The glyph path starts at the current point, which must be on the baseline, not at the
        // top of the run.
        cairo_move_to(cairo, Shaper::FromPango(place.x),
                      Shaper::FromPango(pango_layout_iter_get_run_baseline(runs.get())));
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
        SetSource(cairo, ColorOf(*run->item, fill));
        cairo_stroke_preserve(cairo);
        // Filling also clears the path, so the next run does not stroke this one again.
        cairo_fill(cairo);
    } while (pango_layout_iter_next_run(runs.get()) != FALSE);
}

}  // namespace

// The layout stays at kEm pixels; fontSize alone says how large it appears. The rectangles hold
// for the size and width limit at the last Measure, so a change to either calls for another.
struct TextLayout::Shaped {
    Shaper::Layout layout;
    float fontSize = 0.0f;
    bool fits = true;
    /// In units from the layout's origin, y down.
    Rect block;
    Rect ink;

    /// Units to one of the layout's pixels.
    float Scale() const { return fontSize / Shaper::kEm; }

    // Needs fontSize to be set. At size 28 the scale is 0.4375, so a width of 100 allows 100.5 /
    // 0.4375, about 229.7 layout pixels. A smaller font thus gets a wider limit, and more text on
    // a line.
    void LimitWidth(float width) const {
        pango_layout_set_width(layout.get(), static_cast<int>((width + kSlack) / Scale() * PANGO_SCALE));
    }

    void Measure() {
        PangoRectangle inked;
        PangoRectangle logical;
        pango_layout_get_extents(layout.get(), &inked, &logical);
        const auto units = [this](int length) { return Shaper::FromPango(length) * Scale(); };
        ink = {units(inked.x), units(inked.y), units(inked.width), units(inked.height)};
        block = {units(logical.x), units(logical.y), units(logical.width), units(logical.height)};
    }

    // Tries the full size first, then steps down by 5 percent, with the last step landing on the
    // minimum: from 28 to a minimum of 26 it tries 28, 26.6 and 26. Without a minimum, or with one
    // above the size, there is a single pass. Lines are broken anew at every step because the
    // limit depends on the scale.
    void ShrinkInto(Vec2 box, const TextStyle& style) {
        const float smallest = style.minSize > 0.0f ? std::min(style.minSize, style.size) : style.size;
        for (fontSize = style.size;; fontSize = std::max(fontSize * kShrinkStep, smallest)) {
            if (style.wrap && box.x > 0.0f) LimitWidth(box.x);
            Measure();
            fits = (box.x <= 0.0f || block.width <= box.x + kSlack) &&
                   (box.y <= 0.0f || block.height <= box.y + kSlack);
            if (fits || fontSize <= smallest) return;
        }
    }
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : mShaped(std::make_unique<Shaped>()) {
    const ColorMarkup content = style.markup ? ColorMarkup::Parse(text) : ColorMarkup{std::string(text), {}};
    mShaped->layout = Shaper::Shape(content.plain);
    PangoLayout* layout = mShaped->layout.get();
    SetAttributes(layout, content.spans);
    pango_layout_set_alignment(layout, ToPango(style.align));
    mShaped->ShrinkInto(box, style);

    // What is still too wide is cut rather than run over its neighbours.
    const bool tooWide = box.x > 0.0f && mShaped->block.width > box.x + kSlack;
    // A single line that may not shrink is left to overflow. Otherwise wrapped text may now break
    // inside a word, and a single line ends in an ellipsis. `fits` keeps its false from
    // ShrinkInto, which is how Fits reports the cut.
    if (!tooWide || (!style.wrap && style.minSize <= 0.0f)) return;
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (!style.wrap) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    mShaped->LimitWidth(box.x);
    mShaped->Measure();
}

// Defined here because unique_ptr needs the complete Shaped to delete it.
TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const {
    return mShaped->block.Size();
}

float TextLayout::FontSize() const {
    return mShaped->fontSize;
}

bool TextLayout::Fits() const {
    return mShaped->fits;
}

bool TextLayout::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(mShaped->layout.get()) > 0;
}

// The index counts bytes of the shaped text, without its tags, and is held to the text's end.
// Taking off the block's left edge removes the shift that alignment gives the lines within the
// width limit.
float TextLayout::CaretX(std::size_t index) const {
    PangoLayout* layout = mShaped->layout.get();
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout,
                                static_cast<int>(std::min(index, std::strlen(pango_layout_get_text(layout)))),
                                &caret, nullptr);
    return Shaper::FromPango(caret.x) * mShaped->Scale() - mShaped->block.x;
}

TextBitmap TextLayout::Rasterise(const TextPaint& paint, float pixelsPerUnit) const {
    const Shaped& shaped = *mShaped;
    if (shaped.ink.width <= 0.0f || shaped.ink.height <= 0.0f) return {};

    // In layout pixels, as the drawing below is scaled; the margin is in bitmap pixels, with one
    // more for smoothed edges.
    const float grow = paint.outlineWidth / shaped.Scale() + kThickening;
    const Vec2 margin = (glm::abs(paint.shadowOffset) + grow * shaped.Scale()) * pixelsPerUnit + 1.0f;
    const Vec2 corner = shaped.block.Min() * pixelsPerUnit;
    // Rounded outwards to whole pixels, so the bitmap can be placed without resampling.
    const Vec2 first = glm::floor(shaped.ink.Min() * pixelsPerUnit - corner - margin);
    const Vec2 needed = glm::ceil(shaped.ink.Max() * pixelsPerUnit - corner + margin) - first;
    // Odd: for a side that is a power of two, a software renderer stops to compile its shader anew.
    const Vec2 size = glm::min(glm::floor(needed / 2.0f) * 2.0f + 1.0f, kLargestBitmap);
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);

    const Shaper::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Shaper::Context context(cairo_create(surface.get()));
    cairo_t* cairo = context.get();
    // Cairo applies the later scale to the coordinates first, so this shift is in bitmap pixels.
    // It puts the pixel at `first` from the block's corner at the bitmap's origin.
    cairo_translate(cairo, -first.x - corner.x, -first.y - corner.y);
    cairo_scale(cairo, shaped.Scale() * pixelsPerUnit, shaped.Scale() * pixelsPerUnit);

    // The offset has y up and cairo has y down.
    const Vec2 drop = Vec2(paint.shadowOffset.x, -paint.shadowOffset.y) / shaped.Scale();
    if (paint.shadow.a > 0.0f) PaintSilhouette(cairo, shaped.layout.get(), paint.shadow, drop, grow);
    if (paint.outline.a > 0.0f) PaintSilhouette(cairo, shaped.layout.get(), paint.outline, {}, grow);
    Thicken(cairo, shaped.layout.get(), paint.fill);
    // Thicken leaves the colour of its last run as the source. Letters outside any span take
    // theirs from here.
    SetSource(cairo, paint.fill);
    cairo_move_to(cairo, 0.0, 0.0);
    pango_cairo_show_layout(cairo, shaped.layout.get());
    // Cairo may hold back drawing until a flush, so it must come before the pixels are read.
    cairo_surface_flush(surface.get());
    return {Pixels::FromArgbWords(width, height, cairo_image_surface_get_data(surface.get()),
                                  cairo_image_surface_get_stride(surface.get())),
            first};
}

}  // namespace engine
