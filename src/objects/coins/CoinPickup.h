#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// What every coin shares: a living hero collects it by coming close while its box collider is on. Its object
/// also carries a body and a constant force.
class CoinPickup : public QyvBehaviour {
public:
    Handle<MeshRenderer> mCoinMeshRenderer;
    Handle<ParticleSystem> mGetParticle;

    /// It is pulled toward the hero.
    bool isHeroSuck() const { return mIsHeroSuck; }

    /// Collects it.
    virtual void TriggerEnterByHero();
    /// Takes it away, once the particles of its collection are over.
    virtual void InvokeActiveFalse() = 0;

protected:
    void OnFrame() override;
    /// At rest, unseen and out of reach.
    void Park() const;

    bool mIsHeroSuck = false;
};

}  // namespace brimblet
