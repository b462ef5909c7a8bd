#pragma once

#include <cmath>

#include "utility/Engine.h"

namespace brimblet::QyvMath {

constexpr float Clamp(float sender, float min, float max) {
    if (sender < min) return min;
    return sender > max ? max : sender;
}

/// The way from `sender` to `target`, no longer than `max`.
constexpr float Delta(float sender, float target, float max) {
    return Clamp(target - sender, -max, max);
}

/// `sender` moved toward `target` by at most `max`. Rounding may leave it a hair short for one call.
constexpr float DeltaPlus(float sender, float target, float max) {
    return sender + Delta(sender, target, max);
}

constexpr float Plus(float sender, float value) {
    return sender + value;
}

/// Goes beyond the ends when `ratio` leaves [0, 1].
constexpr float Lerp(float sender, float target, float ratio) {
    return (target - sender) * ratio + sender;
}

/// Stays between the ends.
inline Vec3 Lerp(Vec3 sender, Vec3 target, float ratio) {
    return sender + (target - sender) * Clamp01(ratio);
}

inline float Pow(float sender, float power) {
    return std::pow(sender, power);
}

/// The sine of `sender` times `ratio`, in radians.
inline float Sin(float sender, float ratio = 1.0f) {
    return std::sin(sender * ratio);
}

inline float Abs(float sender) {
    return std::abs(sender);
}

}  // namespace brimblet::QyvMath
