#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Thins a box to nothing, and then destroys its object.
class CubeShinDisappear final : public QyvBehaviour {
public:
    /// Seconds from `Play` to the end, which leaves the particles time to finish.
    float timeLength = 1.0f;
    /// Seconds that the object outlives the end.
    int autoDel = 0;
    Handle<SceneObject> meshObject;
    /// Optional.
    Handle<ParticleSystem> disappearParticle;

    bool isStart() const { return mStarted; }
    bool isEnd() const { return _currentTime >= timeLength; }

    /// Also switches off the object's own box collider.
    void Play();
    void Del() { Object().Destroy(); }

private:
    void OnStart() override { _scaleAtStart = meshObject->GetTransform().LocalScale(); }
    void OnFrame() override;

    void Squash();

    bool mStarted = false;
    float _currentTime = 0.0f;
    Vec3 _scaleAtStart{1.0f};
};

}  // namespace brimblet
