#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Slides a hero's eyes a little toward the nearest danger. Their sprite is on its first child's first child.
class HeroEye : public QyvBehaviour {
public:
    Vec3 NearestDanger{0.0f};
    /// How far the eyes go, in world units.
    float MaxOffset = 0.0f;
    Vec2 eyeMoveLimitScale{1.0f};
    Handle<Transform> mEyesRoot;

    /// Takes the look of `other`, if there is one.
    void Copy(const HeroEye* other);

private:
    void OnFrame() override;
};

/// Shows an extra pair of eyes while a danger is very close.
class TobrinEye : public QyvBehaviour {
public:
    Handle<SceneObject> mEyesRoot;

private:
    void OnFrame() override;
};

/// Gives `to` the sprite and the local position, angles and scale of `from`.
void CopySpriteAndPlacement(const SceneObject& from, SceneObject& to);

}  // namespace brimblet
