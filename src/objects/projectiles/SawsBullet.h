#pragma once

#include "objects/projectiles/Bullet.h"

namespace brimblet {

/// A flying saw. One that is fired along an axis keeps to it.
class SawsBullet : public Bullet {
public:
    Handle<SceneObject> SawsObject;
    Handle<ParticleSystem> SawsDeathParticle;
    Handle<ParticleSystem> TrailParticle;

    void Leaping(PoolMessage values) override;
    void Init(Vec2 speed) override;

private:
    void ChildDeath() override;
};

}  // namespace brimblet
