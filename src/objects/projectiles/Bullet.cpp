/*
 * Takes a projectile from launch through death to parking. `Leaping` revives it and hands over to
 * `Init`; a contact that `IsStoppedBy` accepts calls `Death`, which turns the colliders off but
 * leaves the object active for its effects until `Down`. The DOL entry lasts from launch to death,
 * and `Down` drops it as well for a flight that simply times out.
 */
#include "objects/projectiles/Bullet.h"

#include <algorithm>
#include <array>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Contact.h"
#include "hero/BigBridge.h"
#include "utility/Tags.h"

namespace brimblet {

void Bullet::Leaping(PoolMessage values) {
    Object().SetActive(true);
    // Must come before `Init`, since it zeroes the velocity and would wipe out one that `Init` has
    // set.
    SetFlying(true);
    mTransform().SetPosition({values[0], values[1], values[2]}).SetAngles(Vec3(0.0f));
    Init({values[3], values[4]});
    SignToDOL();
}

void Bullet::Init(Vec2 speed) {
    constexpr float kLongestFlight = 5.0f;
    mSpeed = speed;
    DeathCountdown.FlushLastTime();
    After(kLongestFlight, &Bullet::Invoke_Down);
}

void Bullet::Down(PoolMessage /*values*/) {
    Object().SetActive(false);
    UnsignFromDOL();
    if (!mPooled) Object().Destroy();
}

void Bullet::OnTriggerBegin(const Contact& contact) {
    if (IsStoppedBy(contact.other)) Death();
}

bool Bullet::IsStoppedBy(const SceneObject& other) const {
    constexpr std::array kObstacles{tags::Rigid, tags::Bullet, tags::Monster,         tags::Saws,
                                    tags::Push,  tags::Boom,   tags::AntiGravityField};
    // The hero is hit even in the first 0.05 seconds, while the countdown still holds back the
    // other tags.
    if (other.HasTag(tags::Hero)) return true;
    return DeathCountdown.IsCountdownOver() &&
           std::find(kObstacles.begin(), kObstacles.end(), other.GetTag()) != kObstacles.end();
}

void Bullet::Death() {
    if (mIsDeath) return;
    SetFlying(false);
    // Drops the pending flight limit or fuse. After the next line it would drop the retirement
    // too.
    CancelTimedCalls();
    After(Afterlife(), &Bullet::Invoke_Down);
    ChildDeath();
    UnsignFromDOL();
}

void Bullet::SetFlying(bool flying) {
    mIsDeath = !flying;
    if (auto* circle = mCircleCollider2D()) circle->SetEnabled(flying);
    if (auto* box = mBoxCollider2D()) box->SetEnabled(flying);
    if (Body* body = mRigidbody2D()) body->SetVelocity({0.0f, 0.0f}).SetKinematic(!flying);
}

void Bullet::PlayClick() const {
    if (const float volume = Loudness(); volume > 0.0f) BigBridge::Audio::BulletClick(volume);
}

}  // namespace brimblet
