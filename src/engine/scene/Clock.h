#pragma once

#include <cstdint>

namespace engine {

/// The two clocks of the frame loop. Game time follows the time scale; unscaled time does not. Both move
/// only between frames, and count frames rather than read a watch, so every run can be repeated.
class Clock {
public:
    /// The length of a frame in seconds.
    static constexpr float kFrame = 1.0f / 60.0f;

    static float Now() { return static_cast<float>(sNow); }
    /// Game time without the rounding that a float gathers over hours.
    static double PreciseNow() { return sNow; }
    /// This frame's step of game time: `kFrame` times the scale that the frame began with.
    static float Delta() { return sDelta; }
    static float UnscaledNow() { return static_cast<float>(static_cast<double>(sFrame) / kFramesPerSecond); }
    static float UnscaledDelta() { return kFrame; }
    /// Frames begun so far.
    static std::int64_t Frame() { return sFrame; }

    static float TimeScale() { return sTimeScale; }
    /// 0 stops game time and physics; 1 is normal.
    static void SetTimeScale(float scale) { sTimeScale = scale; }

    /// Begins a frame. The frame loop calls this; so may a test of something that only reads the clock.
    static void Advance() {
        ++sFrame;
        sDelta = kFrame * sTimeScale;
        sNow += sTimeScale / kFramesPerSecond;
    }

private:
    static constexpr double kFramesPerSecond = 60.0;

    static inline double sNow = 0.0;
    static inline float sDelta = kFrame;
    static inline float sTimeScale = 1.0f;
    static inline std::int64_t sFrame = 0;
};

}  // namespace engine
