#pragma once

#include <cmath>

#include "utility/Engine.h"

/// Clockwise is as seen on the screen: up turned clockwise by 90 degrees is right.
namespace brimblet::VectorTool {

template <class Vector>
Vector SetX(Vector sender, float x) {
    sender.x = x;
    return sender;
}
template <class Vector>
Vector SetY(Vector sender, float y) {
    sender.y = y;
    return sender;
}
inline Vec3 SetZ(Vec3 sender, float z) {
    return {sender.x, sender.y, z};
}

template <class Vector>
Vector OffsetX(Vector sender, float x) {
    return SetX(sender, sender.x + x);
}
template <class Vector>
Vector OffsetY(Vector sender, float y) {
    return SetY(sender, sender.y + y);
}
inline Vec3 OffsetZ(Vec3 sender, float z) {
    return SetZ(sender, sender.z + z);
}

inline Vec3 ToVector3(Vec2 sender, float z = 0.0f) {
    return {sender, z};
}
inline Vec2 ToVector2(Vec3 sender) {
    return {sender.x, sender.y};
}

constexpr Color SetAlpha(Color sender, float a) {
    return sender.WithAlpha(a);
}

/// Degrees to radians.
constexpr float ToPi(float ang) {
    return Radians(ang);
}

inline float Length(float source) {
    return std::abs(source);
}
/// The sign: -1, 0 or 1.
constexpr float Normal(float source) {
    return static_cast<float>(static_cast<int>(source > 0.0f) - static_cast<int>(source < 0.0f));
}

/// `pi` is in radians.
Vec2 VectorClockwiseRotate(Vec2 sender, float pi);

/// In degrees, from 0 to 180; 0 where it is undefined.
float AngleBetweenVectors(Vec2 vector1, Vec2 vector2);

inline bool IsClockwise(Vec2 start, Vec2 end) {
    return Cross(start, end) < 0.0f;
}

/// In degrees, in (0, 360]: equal directions give 360.
float ClockwiseAngle(Vec2 start, Vec2 end);

}  // namespace brimblet::VectorTool
