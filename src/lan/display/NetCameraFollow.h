#pragma once

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Moves a race's camera rig after this player's hero and, from two seconds after its death, after the
/// lowest hero that is still alive.
class NetCameraFollow final : public QyvBehaviour {
public:
    /// The dead zone, and how far above the hero the rig aims, ease toward these.
    float maxDiatanceTarget = 1.0f;
    float offsetTarget = 0.0f;

    void SetEnable(bool enable) { Object().SetActive(enable); }

private:
    void OnFrame() override;
    void ChooseTarget();

    float maxDistance = 1.0f;
    float offset = 0.0f;
    Vec3 targetPosition{0.0f};
    Countdown deathCountdown{2.0f};
};

}  // namespace brimblet
