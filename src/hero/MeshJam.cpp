/*
 * Jam sets the wobble's width, direction and start, and OnFrame turns them into a scale and a
 * shift until the width has shrunk to zero.
 */
#include "hero/MeshJam.h"

#include <cmath>

namespace brimblet {
namespace {

constexpr float kWidthPerSpeed = 0.2f;
constexpr float kGreatestWidth = 2.0f;
constexpr float kWidthLostPerSecond = 3.0f;
constexpr float kSquashPerWidth = 0.2f;
constexpr float kRadiansPerSecond = 30.0f;
constexpr float kOnItsSideWithin = 10.0f;

}  // namespace

void MeshJam::Jam(float value, Vec2 shift) {
    // An impact of 7 gives 1.4; from 10 up the width stays at 2.
    width = std::min(kWidthPerSpeed * value, kGreatestWidth);
    direction = shift;
    startTime = Clock::Now();
}

void MeshJam::OnFrame() {
    width = std::max(width - kWidthLostPerSecond * Clock::Delta(), 0.0f);
    const float squash = std::sin((Clock::Now() - startTime) * kRadiansPerSecond) * width * kSquashPerWidth;
    // Near 90 or 270 degrees the mesh's own axes have swapped, so the squash changes sign.
    const bool onItsSide =
        std::abs(std::fmod(mTransform().LocalAngles().z, 180.0f) - 90.0f) < kOnItsSideWithin;
    const float alongOwnX = onItsSide ? -squash : squash;
    mTransform().SetLocalScale({1.0f + alongOwnX, 1.0f - alongOwnX, 1.0f});
    mTransform().SetLocalPosition({direction * (squash * 0.5f * meshSize), 0.0f});
}

}  // namespace brimblet
