/*
 * Turns a slam into a camera shake and a sound that fade with distance, and sends neither from
 * `AUDIO_RADIUS` on.
 */
#include "objects/blocks/Impact.h"

#include "hero/BigBridge.h"

namespace brimblet {

void FeelImpactAt(Vec3 position) {
    constexpr float kWidestShake = 0.03f;
    constexpr float kShortestShake = 0.1f;
    constexpr float kExtraShake = 0.4f;
    const float distance = Distance(position, BigBridge::Value::HeroPosition());
    if (distance >= BigBridge::AUDIO_RADIUS) return;
    const float nearness = (BigBridge::AUDIO_RADIUS - distance) / BigBridge::AUDIO_RADIUS;
    // At half the radius, nearness 0.5 gives 0.015 and 0.2 + 0.1 = 0.3.
    BigBridge::Event::OnCameraShake(kWidestShake * nearness, kExtraShake * nearness + kShortestShake);
    BigBridge::Audio::StoneClick(nearness);
}

}  // namespace brimblet
