#pragma once

#include "objects/checkpoint/MeshHop.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A box that gives one coin a bump until it is empty. No level places one.
class GiftCube final : public QyvBehaviour {
public:
    Handle<SceneObject> meshObject;
    Handle<ParticleSystem> getCoinParticle;

    /// Ignored while it still hops from the last bump.
    void TriggerByHero();

private:
    static constexpr float kHopHeight = 0.3f;

    void OnStart() override;
    void OnFrame() override { mHop.Pose(meshObject->GetTransform()); }

    int count = 0;
    MeshHop mHop{0.0f, kHopHeight};
};

}  // namespace brimblet
