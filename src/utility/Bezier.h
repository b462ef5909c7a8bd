#pragma once

namespace brimblet {

/// An easing curve: a cubic Bézier from (0, 0) to (1, 1), shaped by two control points.
class Bezier {
public:
    static constexpr float kDefaultEpsilon = 0.01f;

    constexpr Bezier(float p1x, float p1y, float p2x, float p2y)
        : cx(3.0f * p1x),
          bx(3.0f * (p2x - p1x) - cx),
          ax(1.0f - cx - bx),
          cy(3.0f * p1y),
          by(3.0f * (p2y - p1y) - cy),
          ay(1.0f - cy - by) {}

    constexpr float sampleCurveX(float t) const { return ((ax * t + bx) * t + cx) * t; }
    constexpr float sampleCurveY(float t) const { return ((ay * t + by) * t + cy) * t; }
    constexpr float sampleCurveDerivativeX(float t) const { return (3.0f * ax * t + 2.0f * bx) * t + cx; }

    /// The curve parameter at which the curve is within `epsilon` of `x`.
    float solveCurveX(float x, float epsilon) const;
    /// The eased value of the progress `x`, which is not clamped.
    float solve(float x, float epsilon = kDefaultEpsilon) const {
        return sampleCurveY(solveCurveX(x, epsilon));
    }

private:
    float Bisect(float x, float epsilon) const;

    float cx, bx, ax;
    float cy, by, ay;
};

}  // namespace brimblet
