#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A cell of a list. It leaves the row and grows on the stage while it has the focus.
class ScrollUnit final : public QyvBehaviour {
public:
    float scaleOnTarget = 3.0f;
    Handle<SceneObject> stage;
    /// The row.
    Handle<SceneObject> pool;

    /// To be called in every frame in which it has the focus.
    ScrollUnit& AtFocus();
    /// Its place in the row.
    Vec3 PoolPosition() const { return poolLocalPosition; }

private:
    void OnWake() override { poolLocalPosition = mTransform().LocalPosition(); }
    void OnFrame() override;
    void MoveTo(SceneObject& parent, Vec3 position);

    float currentRatio = 0.0f;
    float targetRatio = 0.0f;
    Vec3 poolLocalPosition{0.0f};
};

}  // namespace brimblet
