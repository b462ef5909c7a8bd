/*
 * Turns 2D vectors and measures the angles between them, clockwise being positive.
 */
#include "utility/VectorTool.h"

namespace brimblet::VectorTool {

Vec2 VectorClockwiseRotate(Vec2 sender, float pi) {
    const float cos = std::cos(pi);
    const float sin = std::sin(pi);
    // Up, (0, 1), turned by half of pi gives (1, 0), which is right.
    return {sender.x * cos + sender.y * sin, sender.y * cos - sender.x * sin};
}

float AngleBetweenVectors(Vec2 vector1, Vec2 vector2) {
    const float lengths = Magnitude(vector1) * Magnitude(vector2);
    // A vector of length zero has no direction to measure.
    if (lengths == 0.0f) return 0.0f;
    const float cosine = Dot(vector1, vector2) / lengths;
    return cosine >= -1.0f && cosine <= 1.0f ? Degrees(std::acos(cosine)) : 0.0f;
}

float ClockwiseAngle(Vec2 start, Vec2 end) {
    const float angle = AngleBetweenVectors(start, end);
    // From right to up is 90 degrees counterclockwise, hence 270 clockwise.
    return IsClockwise(start, end) ? angle : 360.0f - angle;
}

}  // namespace brimblet::VectorTool
