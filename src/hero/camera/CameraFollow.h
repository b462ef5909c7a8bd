#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Moves the camera rig up and down after the hero.
class CameraFollow : public QyvBehaviour {
public:
    /// Units a second.
    static constexpr float MAX_SPEED = 40.0f;

    static inline Handle<CameraFollow> Ins;

    /// How far the hero may be above or below the rig before it moves.
    float maxDistance = 1.0f;

    void SetEnable(bool enable) { Object().SetActive(enable); }

    bool IsTutorialMode() const { return mTutorialMode; }
    /// In tutorial mode the rig stays over the tutorial course; leaving it jumps back to the tower.
    CameraFollow& SetTutorialMode(bool value);

    /// One frame of any rig's pursuit of a height: none inside the dead zone, and outside it the faster the
    /// farther away, up to `maxSpeedIndex` times `MAX_SPEED`.
    static void Pursue(Transform& rig, float targetY, float deadZone, float maxSpeedIndex);

private:
    void OnWake() override { Ins = this; }
    void OnFrame() override;
    void JumpToHero(float x);

    bool mTutorialMode = false;
};

}  // namespace brimblet
