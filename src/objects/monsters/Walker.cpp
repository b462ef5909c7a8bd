/*
 * Drives a patrol by rewriting the body's horizontal velocity at the end of each live frame.
 * Before that, two rays cast between the feet's probe points look for an edge, a long drop or the
 * hero, and the velocity that physics left behind shows whether something got in the way. Both
 * checks share one countdown, which a turn restarts. The subclasses supply the speed, and one adds
 * an effect on death.
 */
#include "objects/monsters/Walker.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "hero/BigBridge.h"
#include "objects/projectiles/BulletPool.h"
#include "progress/Archive.h"
#include "utility/Layers.h"
#include "utility/Tags.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

/// How far a probe may stick out over an edge.
constexpr float kOverhang = 0.1f;
constexpr float kLethalFall = 2.5f;
/// A pace that is off by more than this means that something stopped or pushed the walker.
constexpr float kPaceTolerance = 0.2f;

}  // namespace

void Walker::OnStart() {
    Monster::OnStart();
    distance = Distance(checkPoint[0]->Position(), checkPoint[1]->Position());
    currentVelocity = ChooseSpeed();
    lastCheckYPos = Object().Position().y;
    // Without this, the first wall check would see a body at rest and take it for a blocked one.
    KeepPace();
}

void Walker::ChildUpdate() {
    if (turnBackCountdown.IsCountdownOver()) CheckEdge();
    // The edge check can end in death by falling, and a dead walker must not be given its pace
    // again.
    if (IsDeath()) return;
    // Asked anew because the edge check may just have turned. The body would still move at the old
    // 0.5 against a wanted -0.5, and the wall check would turn it straight back.
    if (turnBackCountdown.IsCountdownOver()) CheckWall();
    KeepPace();
}

void Walker::CheckEdge() {
    const auto footing = Probe(layers::kSolid | MaskOf(layers::Hero));
    if (!footing) return;
    if (footing->first.object->HasTag(tags::Hero) || footing->second.object->HasTag(tags::Hero)) {
        // A hero standing on the head is spared. Either way the floor logic is skipped, since a
        // hit on the hero says nothing about the floor.
        if (!IsHeroOnMyHead()) BigBridge::Event::OnHeroDeath(Object().Name());
        return;
    }
    TurnAtEdge(*footing);
    const float floorY = footing->first.point.y;
    // The height is kept from the last footing, so a whole fall counts at once: from 5 to 2 is a
    // drop of 3, which kills.
    if (lastCheckYPos - floorY > kLethalFall) Death(false);
    lastCheckYPos = floorY;
}

std::optional<Walker::Footing> Walker::Probe(LayerMask layers) const {
    const auto meets = [&](Vec2 from, Vec2 to, RayHit& hit) {
        const Ray ray{.origin = from, .direction = to - from, .length = distance, .layers = layers};
        return !Physics::CastRay(ray, {&hit, 1}).empty();
    };
    const Vec2 first(checkPoint[0]->Position());
    const Vec2 second(checkPoint[1]->Position());
    Footing footing;
    if (!meets(first, second, footing.first) || !meets(second, first, footing.second)) return std::nullopt;
    return footing;
}

// With probes 0.6 apart and one 0.2 past the edge, the hits lie 0.4 apart, less than 0.5, so it
// turns.
void Walker::TurnAtEdge(const Footing& footing) {
    // A probe inside the floor hits where it starts; one over the edge hits the floor's side, nearer by.
    if (Distance(footing.first.point, footing.second.point) < distance - kOverhang) Turn();
}

void Walker::CheckWall() {
    if (std::abs(mRigidbody2D()->Velocity().x - currentVelocity) > kPaceTolerance) Turn();
}

void Walker::Turn() {
    currentVelocity = -currentVelocity;
    turnBackCountdown.FlushLastTime();
}

void Walker::KeepPace() const {
    Body& body = *mRigidbody2D();
    // Only x is replaced, so that falling goes on undisturbed.
    body.SetVelocity(VectorTool::SetX(body.Velocity(), currentVelocity));
}

float Monster_WalkAround::ChooseSpeed() const {
    constexpr float kFullSpeedLevel = 70.0f;
    // At level 35 the extra is 0.5, for speeds from 0.5 to 1; from level 70 on, the top stays at
    // 1.5.
    const float extra = Clamp01(static_cast<float>(Archive::HighestLevel()) / kFullSpeedLevel);
    return Random::Float(kSlowest, kSlowest + extra);
}

float Monster_Boom::ChooseSpeed() const {
    constexpr float kFastest = 0.8f;
    return Random::Float(kSlowest, kFastest);
}

void Monster_Boom::ChildDeath() {
    constexpr float kDrop = 0.05f;
    BulletPool::Ins->Launch(BulletPool::kBomb, VectorTool::OffsetY(Object().Position(), -kDrop),
                            {0.0f, 0.0f});
}

}  // namespace brimblet
