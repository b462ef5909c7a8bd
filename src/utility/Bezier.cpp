/*
 * Finds the curve parameter for a given x by Newton's method and falls back to bisection when that
 * does not converge.
 */
#include "utility/Bezier.h"

#include <cmath>

namespace brimblet {

float Bezier::solveCurveX(float x, float epsilon) const {
    constexpr int kNewtonSteps = 8;
    constexpr float kFlatSlope = 1e-6f;
    float t = x;
    for (int step = 0; step < kNewtonSteps; ++step) {
        const float error = sampleCurveX(t) - x;
        if (std::abs(error) < epsilon) return t;
        const float slope = sampleCurveDerivativeX(t);
        // Dividing by a slope near 0 would throw t far away.
        if (std::abs(slope) < kFlatSlope) break;
        t -= error / slope;
    }
    if (x < 0.0f) return 0.0f;
    if (x > 1.0f) return 1.0f;
    return Bisect(x, epsilon);
}

float Bezier::Bisect(float x, float epsilon) const {
    // Neighbouring floats have no middle, so a tolerance finer than that would never be met.
    constexpr int kMostHalvings = 64;
    float low = 0.0f;
    float high = 1.0f;
    float t = x;
    for (int step = 0; step < kMostHalvings && low < high; ++step) {
        // If x is 0.3 and the first sample 0.5, high becomes 0.3 and t 0.15; this relies on the
        // curve's x rising with t.
        const float value = sampleCurveX(t);
        if (std::abs(value - x) < epsilon) break;
        (value < x ? low : high) = t;
        t = low + (high - low) * 0.5f;
    }
    return t;
}

}  // namespace brimblet
