/*
 * Steers flying monsters toward their target and handles what is particular to their deaths.
 * ChildUpdate moves them while they live, by single dashes or by a constant pull within reach.
 * Monster's Death calls ChildDeath after it has lowered the level count, and the bigger ghost
 * relies on that order.
 */
#include "objects/monsters/Flyer.h"

#include "engine/physics/ConstantForce.h"
#include "engine/render/ParticleSystem.h"

namespace brimblet {

void Flyer::ChildDeath() {
    for (const auto& particles : bodyParticle) particles->Stop();
    face->SetActive(false);
    // Cancels the hop that Death has just given the body.
    mRigidbody2D()->SetVelocity({0.0f, 0.0f});
}

void Monster_Rush::ChildUpdate() {
    constexpr float kReach = 5.0f;
    constexpr float kDashSpeed = 5.0f;

    const auto target = ChaseTarget();
    if (!target) return;
    const Vec3 way = *target - Object().Position();
    // Dashing lasts one frame: the velocity is set once, toward where the target is then.
    if (rushState == RushState::Dashing) {
        mRigidbody2D()->SetVelocity(Vec2(Normalized(way)) * kDashSpeed);
        rushState = RushState::Waiting;
    } else if (Magnitude(way) < kReach && mCountdown.IfCountdownOverThenFlush()) {
        rushState = RushState::Dashing;
    }
}

void Monster_AirGhost::ChildUpdate() {
    constexpr float kReach = 6.0f;
    constexpr float kPull = 40.0f;

    const Vec3 position = Object().Position();
    const Vec3 way = ChaseTarget().value_or(position) - position;
    mConstantForce2D()->force = Magnitude(way) < kReach ? Vec2(Normalized(way)) * kPull : Vec2(0.0f);
}

void Monster_AirGhostBigger::ChildDeath() {
    Flyer::ChildDeath();
    LeaveSmallGhost();
    // A level that this death has cleared stays cleared.
    if (const auto entry = monsterCount.find(myLevel); entry != monsterCount.end()) ++entry->second;
}

SceneObject& Monster_AirGhostBigger::MakeSmallGhost() const {
    SceneObject& ghost =
        Spawn(smallGhost, {.position = Object().Position(), .angles = mTransform().Angles()});
    // Sets the level without counting. With two monsters left, the death makes the count 1 and
    // ChildDeath raises it to 2 for this ghost.
    ghost.Get<Monster>()->SetLevel(myLevel);
    ghost.SetParent(Object().Parent());
    return ghost;
}

}  // namespace brimblet
