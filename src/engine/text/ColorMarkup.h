#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Text with its <color=...> and </color> tags taken out. A malformed or unmatched tag stays as text.
struct ColorMarkup {
    /// Bytes of `plain`. A nested span comes after the one that holds it.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        Color color;
    };

    std::string plain;
    std::vector<Span> spans;

    static ColorMarkup Parse(std::string_view text);
};

}  // namespace engine
