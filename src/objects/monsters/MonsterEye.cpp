/*
 * Slides the eyes at a fixed speed toward a goal offset, which leans toward a hero between the two
 * distances and is the centre otherwise.
 */
#include "objects/monsters/MonsterEye.h"

#include "hero/BigBridge.h"

namespace brimblet {
namespace {

constexpr float kNearest = 0.2f;
constexpr float kFarthest = 3.0f;
/// Units a second.
constexpr float kSpeed = 1.0f;

}  // namespace

void MonsterEye::OnFrame() {
    const Vec3 current = eyesRoot->LocalPosition();
    const Vec2 goal = Goal();
    const Vec2 way = goal - Vec2(current);
    if (way == Vec2(0.0f)) return;
    const float step = kSpeed * Clock::Delta();
    // Taking the goal itself once it is within a step prevents overshoot, and lets the exact
    // comparison above end the motion.
    const Vec2 next = Magnitude(way) <= step ? goal : Vec2(current) + Normalized(way) * step;
    eyesRoot->SetLocalPosition({next, current.z});
}

Vec2 MonsterEye::Goal() const {
    const Vec3 position = Object().Position();
    const Vec3 toHero = BigBridge::Value::HeroPosition() - position;
    const float distance = Magnitude(toHero);
    if (distance > kFarthest || distance < kNearest) return {0.0f, 0.0f};
    return Vec2(mTransform().PointToLocal(position + Normalized(toHero) * maxOffset)) * moveLimitScale;
}

}  // namespace brimblet
