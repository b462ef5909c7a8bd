/*
 * Shapes text with Pango in the current language and turns it into polygons with cairo. The
 * language is process-wide state: SetLanguage writes it, and Shape reads it afresh for each text,
 * both for the context and for the choice of Han family. OutlinesOf shapes a line, has cairo
 * flatten its curves, and passes the path to ContoursOf, which converts it from cairo's y-down
 * pixels to y-up ems.
 */
#include "engine/text/Fonts.h"

#include <span>

#include "engine/text/Shaper.h"

namespace engine {
namespace {

std::string& CurrentLanguage() {
    static std::string language = "en";
    return language;
}

/// The families all hold the same characters, each in its region's shapes.
const char* HanFamily(std::string_view language) {
    if (language.starts_with("ja")) return "Noto Sans CJK JP";
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    if (language == "zh-TW" || language == "zh-tw" || language == "zh-Hant") return "Noto Sans CJK TC";
    return "Noto Sans CJK SC";
}

// Made on the first call and kept for the life of the process. Hinting and rounding are off
// because layouts are scaled after shaping: positions snapped to whole pixels at one size would
// show as uneven gaps at another.
PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

std::vector<Fonts::Contour> ContoursOf(const cairo_path_t& path, float baseline) {
    std::vector<Fonts::Contour> contours;
    const std::span data(path.data, static_cast<std::size_t>(path.num_data));
    // An element is a header followed by its points, and its length counts both, so the step lands
    // on the next header. A flattened path holds moves, lines and closes, hence one point at most.
    for (std::size_t i = 0; i < data.size(); i += static_cast<std::size_t>(data[i].header.length)) {
        if (data[i].header.type == CAIRO_PATH_CLOSE_PATH) continue;
        if (data[i].header.type == CAIRO_PATH_MOVE_TO) contours.emplace_back();
        // Measured up from the baseline: with the baseline at 70, a point at y = 6 ends up at (70
        // - 6) / 64 = 1 em.
        const Vec2 point = Vec2(data[i + 1].point.x, baseline - data[i + 1].point.y) / Shaper::kEm;
        if (contours.back().empty() || contours.back().back() != point) contours.back().push_back(point);
    }
    for (Fonts::Contour& contour : contours) {
        if (contour.front() == contour.back()) contour.pop_back();
    }
    // Cairo adds a move after every close, which leaves contours of a single point; the step above
    // empties those.
    std::erase_if(contours, [](const Fonts::Contour& contour) { return contour.size() < 3; });
    return contours;
}

}  // namespace

Shaper::Layout Shaper::Shape(std::string_view text) {
    const std::string& language = CurrentLanguage();
    pango_context_set_language(SharedContext(), pango_language_from_string(language.c_str()));
    Layout layout(pango_layout_new(SharedContext()));

    const std::string families = std::string(kFamily) + ",Noto Sans,Noto Sans Thai," + HanFamily(language);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    // An empty view may hold a null pointer. The repaired copy is ours to free once the layout has
    // taken its text.
    gchar* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);
    return layout;
}

void Fonts::SetLanguage(std::string_view tag) {
    CurrentLanguage() = tag;
}

const std::string& Fonts::Language() {
    return CurrentLanguage();
}

Fonts::Outlines Fonts::OutlinesOf(std::string_view text, float tolerance) {
    const Shaper::Layout layout = Shaper::Shape(text);
    // Cairo needs some surface to make a context; the path is not confined to its one pixel.
    const Shaper::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Shaper::Context cairo(cairo_create(surface.get()));
    // From ems to layout pixels: 0.004 becomes 0.256.
    cairo_set_tolerance(cairo.get(), tolerance * Shaper::kEm);
    pango_cairo_layout_path(cairo.get(), layout.get());
    const std::unique_ptr<cairo_path_t, Shaper::Deleter<cairo_path_destroy>> path(
        cairo_copy_path_flat(cairo.get()));

    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    return {ContoursOf(*path, Shaper::FromPango(pango_layout_get_baseline(layout.get()))),
            Shaper::FromPango(width) / Shaper::kEm};
}

}  // namespace engine
