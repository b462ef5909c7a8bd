#pragma once

#include "engine/scene/Behaviour.h"
#include "utility/Countdown.h"

namespace brimblet {

/// Jitters its object around the place where it started, ever less, on game time.
class ObjectShake : public Behaviour {
public:
    /// Replaces a shake in progress.
    void Shake(float width, float timeLength);
    void Shake(float width, float timeLength, float fps);

    /// Jolts per second.
    float FPS() const { return m_ShakeFPS; }
    void SetFPS(float value);

    /// What is left of the width.
    float ShakeWidth() const;

private:
    static constexpr float kDefaultFps = 60.0f;

    /// A little short of the period: at exactly one frame, rounding would swallow every other jolt.
    static constexpr float TickInterval(float fps) { return 1.0f / fps - Clock::kFrame * 0.1f; }

    void OnStart() override;
    void OnFrame() override;

    Vec3 m_Origin{};
    float m_ShakeWidth = 0.0f;
    float m_ShakeFPS = kDefaultFps;
    float m_TimeLength = -1.0f;
    float m_StartTime = -1.0f;
    Countdown m_CountDown{TickInterval(kDefaultFps)};
    Vec2 m_LastOffset{1.0f, 0.0f};
};

}  // namespace brimblet
