/*
 * Collects a coin by its distance from the hero and pulls it along if it was thrown to him.
 * OnFrame measures the distance and sets the force; a collection parks the coin, pays for it and
 * hides it after half a second.
 */
#include "objects/coins/CoinPickup.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "progress/Achievement.h"

namespace brimblet {
namespace {

constexpr float kReach = 0.35f;
constexpr float kPull = 20.0f;
constexpr float kParticleSeconds = 0.5f;

}  // namespace

void CoinPickup::OnFrame() {
    const Vec3 toHero = BigBridge::Value::HeroPosition() - Object().Position();
    const bool heroLives = Hero::Ins && !Hero::Ins->IsDeath();
    // The enabled collider also marks a coin as collectable. Park switches it off, so the coin
    // pays once.
    if (mBoxCollider2D()->Enabled() && heroLives && Magnitude(toHero) < kReach) TriggerEnterByHero();

    const bool pulled = mIsHeroSuck && !mRigidbody2D()->IsKinematic();
    // The direction is normalized, so the pull is 20 at any distance. A parked coin is kinematic
    // and gets none.
    mConstantForce2D()->force = pulled ? Vec2(Normalized(toHero)) * kPull : Vec2{0.0f};
}

void CoinPickup::TriggerEnterByHero() {
    Park();
    mTransform().SetAngles(Vec3{0.0f});
    mGetParticle->Play();
    BigBridge::Audio::CoinGet();
    BigBridge::Event::OnHeroGetCoin(1);
    Achievement::OnHeroGetCoin();
    After(kParticleSeconds, &CoinPickup::InvokeActiveFalse);
}

void CoinPickup::Park() const {
    Body& body = *mRigidbody2D();
    body.SetVelocity(Vec2{0.0f}).SetAngularVelocity(0.0f).SetFrozen({.rotation = true});
    body.SetKinematic(true).SetGravityScale(0.0f);
    mBoxCollider2D()->SetEnabled(false);
    mCoinMeshRenderer->SetEnabled(false);
}

}  // namespace brimblet
