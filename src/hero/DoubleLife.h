#pragma once

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The shield that circles a hero.
class DoubleLife : public QyvBehaviour {
public:
    /// The burst, inactive until the shield is consumed.
    Handle<SceneObject> ball;
    Handle<SceneObject> trail;

    /// Leaves the hero, bursts where it is and is gone a second later.
    void ConsumeDoubleLife();

private:
    void OnFrame() override;

    float angle = 0.0f;
    Countdown consumeCountdown{1.0f};
};

}  // namespace brimblet
