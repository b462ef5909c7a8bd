/*
 * Derives the spikes' position and deadliness from the round clock in each frame on screen, with
 * no timer of its own. Off screen both stay as they were, and the next frame on screen puts them
 * right.
 */
#include "objects/shooters/Nail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "hero/BigBridge.h"
#include "utility/QyvMath.h"

namespace brimblet {
namespace {

// Shares of the cycle.
constexpr float kStroke = 0.05f;
constexpr float kRetractFrom = 0.45f;
constexpr float kInFrom = 0.5f;

constexpr float kLateDelay = 2.0f;

}  // namespace

void Nail::OnStart() {
    if (StartDelay < 0.0f) StartDelay = kLateDelay * static_cast<float>(Random::Int(0, 2));
}

void Nail::OnFrame() {
    if (!BigBridge::Tool::CheckIsInScreen(Object().Position())) {
        UnsignFromDOL();
        return;
    }
    // Negative until the first cycle begins.
    const float ratio = std::fmod(BigBridge::Value::RoundTime() - StartDelay, Interval) / Interval;

    // The smaller of the time since the start and the time until 0.5, in strokes: a ratio of 0.025
    // gives 0.5, halfway out. It reaches 1 at 0.05, falls back through 1 at 0.45 and is 0 at 0.5.
    const float extension = std::min(ratio, kInFrom - ratio) / kStroke;
    const Vec3 position =
        QyvMath::Lerp(m_AnchorPoint[0]->Position(), m_AnchorPoint[1]->Position(), extension);
    if (position != m_NailBody->Position()) m_NailBody->SetPosition(position);

    // For a cycle of 4 seconds this is from 0.2 to 1.8 seconds.
    const bool out = ratio >= kStroke && ratio < kRetractFrom;
    if (out != mLethal) SetLethal(out);

    if (ratio < kStroke) SignToDOL();
    if (ratio >= kInFrom) UnsignFromDOL();
}

void Nail::SetLethal(bool lethal) {
    mLethal = lethal;
    // The object may carry several colliders, so every component is checked.
    for (const auto& component : Object().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(lethal);
    }
}

}  // namespace brimblet
