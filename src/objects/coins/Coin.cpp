/*
 * Takes a burst coin through its life in the pool. Leaping throws it and sets its seconds, OnFrame
 * counts them down, and Down parks and hides it when they run out. Collection ends the countdown
 * early and leaves the hiding to a timed call, so that the particles can finish.
 */
#include "objects/coins/Coin.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "objects/coins/CoinRagePool.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

constexpr float kSmallest = 0.6f;
constexpr float kSlowest = 5.0f;
constexpr float kFastest = 10.0f;
/// Radians to either side of straight up.
constexpr float kSpread = 0.5f;
constexpr int kShortestLife = 10;
constexpr int kLongestLife = 11;
constexpr float kBlinkingSeconds = 2.0f;
constexpr float kPullThreshold = 0.1f;

}  // namespace

void Coin::onCreate(PoolMessage /*values*/) {
    Object().SetActive(true);
    Idle();
}

void Coin::Leaping(PoolMessage values) {
    // A coin reused within half a second of its collection still has that call waiting, and it
    // would hide the new throw.
    CancelTimedCall(&CoinPickup::InvokeActiveFalse);
    Object().SetActive(true);
    mTransform().SetLocalScale(Vec3{Random::Float(kSmallest, 1.0f)});
    mTransform().SetPosition({values[CoinRagePool::kX], values[CoinRagePool::kY], 0.0f});
    mIsHeroSuck = values.size() > CoinRagePool::kPulled && values[CoinRagePool::kPulled] > kPullThreshold;

    const Vec2 up{0.0f, Random::Float(kSlowest, kFastest)};
    Body& body = *mRigidbody2D();
    body.SetKinematic(false).SetFrozen({}).SetGravityScale(mIsHeroSuck ? 0.0f : 1.0f);
    // At speed 10 and the full 0.5 radians, the coin starts with about 4.8 sideways and 8.8
    // upward.
    body.SetVelocity(VectorTool::VectorClockwiseRotate(up, Random::Float(-kSpread, kSpread)));

    mBoxCollider2D()->SetEnabled(true);
    mCoinMeshRenderer->SetEnabled(true);
    mLifeTime = static_cast<float>(Random::Int(kShortestLife, kLongestLife + 1));
}

void Coin::Down(PoolMessage /*values*/) {
    Idle();
    Object().SetActive(false);
}

void Coin::TriggerEnterByHero() {
    // Left running, the countdown could blink the collected coin back into view.
    mLifeTime = 0.0f;
    CoinPickup::TriggerEnterByHero();
}

void Coin::OnFrame() {
    // A collected coin has no seconds left but is kinematic, so neither branch hides it before its
    // particles are over.
    if (mLifeTime > 0.0f) {
        Age();
    } else if (!mRigidbody2D()->IsKinematic()) {
        Down({});
    }
    CoinPickup::OnFrame();
}

void Coin::Age() {
    mLifeTime -= Clock::Delta();
    if (mLifeTime <= 0.0f) {
        Down({});
    } else if (mLifeTime < kBlinkingSeconds && mBlink.IfCountdownOverThenFlush()) {
        mCoinMeshRenderer->SetEnabled(!mCoinMeshRenderer->Enabled());
    }
}

void Coin::Idle() {
    Park();
    mLifeTime = 0.0f;
    mIsHeroSuck = false;
}

}  // namespace brimblet
