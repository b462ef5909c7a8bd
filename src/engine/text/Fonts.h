#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// The game's one typeface, Comfortaa bold, with Noto for the scripts that it lacks.
namespace engine::Fonts {

/// A tag such as "en", "ja" or "zh-TW". It decides which shapes the Han characters get and how lines break.
void SetLanguage(std::string_view tag);
const std::string& Language();

/// A closed polygon whose last point is not repeated.
using Contour = std::vector<Vec2>;

struct Outlines {
    /// y is up; the text starts at x = 0 and stands on y = 0. Filled by the non-zero winding rule: outer
    /// contours run clockwise and holes counter-clockwise.
    std::vector<Contour> contours;
    /// Where the next character would start.
    float advance = 0.0f;
};

/// One line of text as polygons, one unit to the em, within `tolerance` of the true curves.
Outlines OutlinesOf(std::string_view text, float tolerance = 0.004f);

}  // namespace engine::Fonts
