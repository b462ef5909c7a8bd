/*
 * Splits marked-up text into plain text and coloured byte ranges. Parse eats its input from the
 * front: a step opens a span, closes the innermost open one or moves one byte to the output. Span
 * bounds are therefore offsets into the output, and a stack of open spans pairs closing tags with
 * opening ones.
 */
#include "engine/text/ColorMarkup.h"

#include <optional>

#include <pango/pango.h>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

/// The colour of the opening tag that `text` starts with.
std::optional<Color> OpeningColor(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    // Pango wants a terminated string, which a view is not. It sets alpha to full when the value
    // has none.
    const std::string value(text.substr(kOpen.size(), end - kOpen.size()));
    PangoColor color;
    guint16 alpha = 0;
    if (pango_color_parse_with_alpha(&color, &alpha, value.c_str()) == FALSE) return std::nullopt;
    const auto share = [](guint16 channel) { return static_cast<float>(channel) / G_MAXUINT16; };
    return Color{share(color.red), share(color.green), share(color.blue), share(alpha)};
}

}  // namespace

ColorMarkup ColorMarkup::Parse(std::string_view text) {
    ColorMarkup result;
    std::vector<std::size_t> open;
    while (!text.empty()) {
        if (const auto color = OpeningColor(text)) {
            // An index stays good when the vector of spans grows and moves them.
            open.push_back(result.spans.size());
            result.spans.push_back({result.plain.size(), 0, *color});
            text.remove_prefix(text.find('>') + 1);
        } else if (text.starts_with(kClose) && !open.empty()) {
            result.spans[open.back()].end = result.plain.size();
            open.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            result.plain += text.front();
            text.remove_prefix(1);
        }
    }
    // A tag that is never closed colours everything up to the end.
    for (const std::size_t unclosed : open) result.spans[unclosed].end = result.plain.size();
    return result;
}

}  // namespace engine
