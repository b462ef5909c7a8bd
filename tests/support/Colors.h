#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace engine

namespace brimblet::test {

/// Matches a colour whose red, green and blue are those of `expected`, but for rounding.
MATCHER_P(LooksLike, expected, "") {
    constexpr float kTolerance = 0.02f;
    return std::abs(arg.r - expected.r) < kTolerance && std::abs(arg.g - expected.g) < kTolerance &&
           std::abs(arg.b - expected.b) < kTolerance;
}

}  // namespace brimblet::test
