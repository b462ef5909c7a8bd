#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "utility/Engine.h"

namespace brimblet {

/// A cell, a grid size or a direction on a grid.
struct IntVec2 {
    int x = 0;
    int y = 0;

    static const IntVec2 Zero, One, Up, Down, Left, Right;

    constexpr IntVec2 operator+(IntVec2 b) const { return {x + b.x, y + b.y}; }
    constexpr IntVec2 operator-(IntVec2 b) const { return {x - b.x, y - b.y}; }
    constexpr IntVec2 operator*(IntVec2 b) const { return {x * b.x, y * b.y}; }
    constexpr IntVec2 operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const IntVec2&) const = default;

    /// The number of steps to `b` along the grid.
    int RectDistance(IntVec2 b) const { return std::abs(b.x - x) + std::abs(b.y - y); }
    Vec2 ToVector2() const { return {x, y}; }
    /// Lays the grid flat: its y becomes z.
    Vec3 ToVector3(float yIn3D) const { return {x, yIn3D, y}; }
    std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }
};

inline constexpr IntVec2 IntVec2::Zero{0, 0};
inline constexpr IntVec2 IntVec2::One{1, 1};
inline constexpr IntVec2 IntVec2::Up{0, 1};
inline constexpr IntVec2 IntVec2::Down{0, -1};
inline constexpr IntVec2 IntVec2::Left{-1, 0};
inline constexpr IntVec2 IntVec2::Right{1, 0};

namespace IntVec2Ex {

/// Whether `sender` lies in the area; the lower bounds belong to it, the upper bounds do not.
constexpr bool IsTrigger(IntVec2 sender, IntVec2 rightTop, IntVec2 leftBottom = IntVec2::Zero) {
    return sender.x >= leftBottom.x && sender.x < rightTop.x && sender.y >= leftBottom.y &&
           sender.y < rightTop.y;
}
constexpr bool IsTrigger(IntVec2 sender, int right, int top) {
    return IsTrigger(sender, IntVec2{right, top});
}

inline IntVec2 Abs(IntVec2 sender) {
    return {std::abs(sender.x), std::abs(sender.y)};
}

}  // namespace IntVec2Ex
}  // namespace brimblet

template <>
struct std::hash<brimblet::IntVec2> {
    std::size_t operator()(brimblet::IntVec2 v) const noexcept {
        constexpr std::size_t kPrime = 92821;
        return static_cast<std::size_t>(v.x) * kPrime + static_cast<std::size_t>(v.y);
    }
};
