#pragma once

#include "engine/scene/Template.h"
#include "objects/projectiles/Bullet.h"

namespace brimblet {

/// A bomb. It rests on blocks until its fuse has burnt down; any other touch sets it off at once.
class BoomBullet : public Bullet {
public:
    Handle<ParticleSystem> m_BoomParticle;
    Handle<SceneObject> m_MeshObject;
    /// The blast.
    Template m_BoomDangerPrefab;

    void Leaping(PoolMessage values) override;
    void Init(Vec2 speed) override;

private:
    void ChildDeath() override;
    bool IsStoppedBy(const SceneObject& other) const override;
    float Afterlife() const override { return 1.0f; }
};

}  // namespace brimblet
