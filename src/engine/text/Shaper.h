#pragma once

#include <memory>
#include <string_view>

#include <pango/pangocairo.h>

/// What this module's sources share. No other module includes it.
namespace engine::Shaper {

/// All text is shaped at this one size, unhinted, and scaled afterwards: each new size would cost a search
/// through the machine's fonts.
inline constexpr float kEm = 64.0f;
inline constexpr std::string_view kFamily = "Comfortaa";

template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};
using Layout = std::unique_ptr<PangoLayout, Deleter<g_object_unref>>;
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_destroy>>;

/// `text` in the current language. Bytes that are not UTF-8 show as replacement characters.
Layout Shape(std::string_view text);

inline float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

}  // namespace engine::Shaper
