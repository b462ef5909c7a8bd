#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// x is right, y is up, z points away from the viewer. glm leaves a vector without an initialiser
// undefined: write `Vec3 v{};`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.1415927f;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}
constexpr float Degrees(float radians) {
    return radians * 180.0f / kPi;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The same angle in [0, 360).
inline float WrapDegrees(float degrees) {
    if (degrees >= 0.0f && degrees < 360.0f) return degrees;
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    return wrapped >= 0.0f && wrapped < 360.0f ? wrapped : 0.0f;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <glm::length_t N>
float Magnitude(glm::vec<N, float> v) {
    return std::sqrt(Dot(v, v));
}
template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return Magnitude(a - b);
}
/// The unit vector along `v`; zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    constexpr float kShortest = 1e-5f;
    const float length = Magnitude(v);
    return length > kShortest ? v / length : glm::vec<N, float>(0.0f);
}

/// An sRGB colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

constexpr Color Mix(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// A rectangle given by its bottom-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// The left and bottom edges belong to the rectangle, the right and top edges do not.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
