/*
 * Offers ready-made easing curves and a function for each, which maps progress from 0 to 1 onto an
 * eased value with the default tolerance of 0.01 in x.
 */
#pragma once

#include "utility/Bezier.h"

namespace brimblet::BezierTool {

inline constexpr Bezier easeOutQuint{0.23f, 1.0f, 0.32f, 1.0f};
inline constexpr Bezier easeInQuint{0.755f, 0.05f, 0.855f, 0.06f};
inline constexpr Bezier easeInQuad{0.55f, 0.085f, 0.68f, 0.53f};
inline constexpr Bezier easeInSine{0.47f, 0.0f, 0.745f, 0.715f};
/// Overshoots to about 1.17 before it settles.
inline constexpr Bezier easeOutBack{0.55f, -0.12f, 0.55f, 1.73f};

inline float easeOutQuintEx(float x) {
    return easeOutQuint.solve(x);
}
inline float easeInQuintEx(float x) {
    return easeInQuint.solve(x);
}
inline float easeInQuadEx(float x) {
    return easeInQuad.solve(x);
}
inline float easeInSineEx(float x) {
    return easeInSine.solve(x);
}
// Can also fall slightly below 0 near the start, because the first control point lies at y =
// -0.12.
inline float easeOutBackEx(float x) {
    return easeOutBack.solve(x);
}

}  // namespace brimblet::BezierTool
