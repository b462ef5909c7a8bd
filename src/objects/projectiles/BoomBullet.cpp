/*
 * Sets a bomb off by fuse or by touch, both through `Death`, whose `ChildDeath` call swaps the
 * mesh for the blast until `Leaping` shows it again.
 */
#include "objects/projectiles/BoomBullet.h"

#include <algorithm>
#include <array>

#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "utility/Tags.h"

namespace brimblet {

void BoomBullet::Leaping(PoolMessage values) {
    Bullet::Leaping(values);
    m_MeshObject->SetActive(true);
}

void BoomBullet::Init(Vec2 speed) {
    constexpr float kFuse = 1.0f;
    mRigidbody2D()->SetVelocity(speed);
    // Goes to `Death`, not to `Invoke_Down`, so a burnt fuse ends in the blast too.
    After(kFuse, &Bullet::Death);
}

bool BoomBullet::IsStoppedBy(const SceneObject& other) const {
    // `Rigid` and `Push` are absent here, and there is no countdown to wait for, unlike in the
    // base test.
    constexpr std::array kDetonators{tags::Hero, tags::Bullet, tags::Monster,
                                     tags::Saws, tags::Boom,   tags::AntiGravityField};
    return std::find(kDetonators.begin(), kDetonators.end(), other.GetTag()) != kDetonators.end();
}

void BoomBullet::ChildDeath() {
    m_BoomParticle->Play();
    m_MeshObject->SetActive(false);
    Spawn(m_BoomDangerPrefab, {.position = Object().Position(), .angles = mTransform().Angles()});
    PlayClick();
}

}  // namespace brimblet
