/*
 * Shakes an object around the local position that OnStart records. Shake only stores the width,
 * the length and the start time; OnFrame then does the moving, one jolt for each tick of the
 * countdown, until the length has passed.
 */
#include "utility/ObjectShake.h"

#include "engine/core/Random.h"
#include "utility/VectorTool.h"

namespace brimblet {

void ObjectShake::Shake(float width, float timeLength) {
    m_ShakeWidth = width;
    m_TimeLength = timeLength;
    m_StartTime = Clock::Now();
}

void ObjectShake::Shake(float width, float timeLength, float fps) {
    Shake(width, timeLength);
    SetFPS(fps);
}

void ObjectShake::SetFPS(float value) {
    m_CountDown.SetIntervale(TickInterval(value));
    m_ShakeFPS = value;
}

float ObjectShake::ShakeWidth() const {
    // Keeps the division below from a zero length, and covers the initial -1, with which no shake
    // has begun.
    if (m_TimeLength <= 0.0f) return 0.0f;
    // Falls in a straight line: a width of 0.2 is down to 0.1 half way through.
    return m_ShakeWidth * (1.0f - Clamp01((Clock::Now() - m_StartTime) / m_TimeLength));
}

void ObjectShake::OnStart() {
    m_Origin = Object().GetTransform().LocalPosition();
}

void ObjectShake::OnFrame() {
    if (m_TimeLength <= Clock::Now() - m_StartTime || !m_CountDown.IfCountdownOverThenFlush()) return;
    // Each jolt goes somewhere behind the last, so that the object never seems to drift.
    const float turn = Random::Float(0.5f * kPi, 1.5f * kPi);
    m_LastOffset = Normalized(VectorTool::VectorClockwiseRotate(m_LastOffset, turn));
    Object().GetTransform().SetLocalPosition(m_Origin + Vec3(m_LastOffset * ShakeWidth(), 0.0f));
}

}  // namespace brimblet
