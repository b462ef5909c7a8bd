/*
 * Points a saw along its velocity, locks it to its axis of flight and, when it dies, swaps the
 * blade and its trail for a burst of particles.
 */
#include "objects/projectiles/SawsBullet.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "utility/VectorTool.h"

namespace brimblet {

void SawsBullet::Leaping(PoolMessage values) {
    Bullet::Leaping(values);
    SawsObject->SetActive(true);
    TrailParticle->Play();
}

void SawsBullet::Init(Vec2 speed) {
    constexpr float kStill = 0.01f;
    Bullet::Init(speed);
    mTransform().SetAngles({0.0f, 0.0f, -VectorTool::ClockwiseAngle({1.0f, 0.0f}, speed)});

    // The axis first: the one that the last flight froze would swallow the new velocity.
    Body& body = *mRigidbody2D();
    // A velocity of (0, 9) freezes x, so the saw keeps to its vertical line; (9, 0) freezes y.
    if (std::abs(speed.x) < kStill) {
        body.SetFrozen({.x = true, .rotation = true});
    } else if (std::abs(speed.y) < kStill) {
        body.SetFrozen({.y = true, .rotation = true});
    }
    body.SetVelocity(speed);
}

void SawsBullet::ChildDeath() {
    // Hides the blade alone: the object stays active so that the death particles can play until
    // `Down`.
    SawsObject->SetActive(false);
    SawsDeathParticle->Play();
    TrailParticle->Stop();
    PlayClick();
}

}  // namespace brimblet
