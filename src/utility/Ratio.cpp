/*
 * Moves a value toward its target and reports the arrival. The setters only store their argument
 * and return the object for chaining; movement and callback both happen in Value.
 */
#include "utility/Ratio.h"

#include <utility>

#include "utility/QyvMath.h"

namespace brimblet {

float Ratio::Value(float dt) {
    if (dt <= 0.0f) return currentRatio;
    // At a speed of 10, a step of 0.016 s moves the value by at most 0.16.
    currentRatio = QyvMath::DeltaPlus(currentRatio, targetRatio, speed * dt);
    // Comparing with the value of the last step stops the callback from running again while the
    // ratio rests on its target.
    if (onGetTarget && IsGetTarget() && lastRatio != currentRatio) {
        // A copy runs, because the callback may replace the stored one.
        const auto callback = onGetTarget;
        callback();
        if (eventTriggerMode == RatioEventTriggerMode::ONCE) onGetTarget = nullptr;
    }
    lastRatio = currentRatio;
    return currentRatio;
}

Ratio& Ratio::SetCurrentRatio(float value) {
    currentRatio = value;
    return *this;
}

Ratio& Ratio::SetTargetRatio(float value) {
    targetRatio = value;
    return *this;
}

Ratio& Ratio::SetSpeed(float value) {
    speed = value;
    return *this;
}

Ratio& Ratio::SetOnGetTarget(std::function<void()> callBack, RatioEventTriggerMode triggerMode) {
    onGetTarget = std::move(callBack);
    eventTriggerMode = triggerMode;
    return *this;
}

}  // namespace brimblet
