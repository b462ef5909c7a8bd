#pragma once

#include "objects/shooters/Gun.h"

namespace brimblet {

/// A gun whose shot is a beam, which burns for the first part of each cycle and kills what it meets first.
class Laser : public Gun {
public:
    /// In world space.
    Handle<LineRenderer> LaserLine;
    /// Follows the end of the beam.
    Handle<ParticleSystem> LaserParticle;
    Handle<SoundSource> LaserAudio;

    bool IsBurning() const;
    /// The point of the beam that is nearest to the hero.
    Vec3 FocusPosition() const override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Fire() override;

    void AdjustSound() const;
    void Burn();
    void GoDark();
};

}  // namespace brimblet
