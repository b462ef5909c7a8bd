#pragma once

#include <functional>

namespace brimblet {

/// A value that its owner moves toward a target at a fixed speed, with a callback on arrival.
class Ratio {
public:
    enum class RatioEventTriggerMode {
        ONCE,       ///< the callback is dropped after it has run
        UNLIMITED,  ///< it runs at every arrival
    };

    /// `speed` is in units per second.
    explicit Ratio(float speed) : speed(speed) {}

    /// Advances by `dt` seconds and returns the value. A step of 0 or less only reads it.
    float Value(float dt);

    Ratio& SetCurrentRatio(float value);
    Ratio& SetTargetRatio(float value);
    Ratio& SetSpeed(float value);
    Ratio& SetOnGetTarget(std::function<void()> callBack,
                          RatioEventTriggerMode triggerMode = RatioEventTriggerMode::ONCE);

    float CurrentRatio() const { return currentRatio; }
    float TargetRatio() const { return targetRatio; }
    bool IsGetTarget() const { return currentRatio == targetRatio; }

private:
    float speed;
    float targetRatio = 0.0f;
    float currentRatio = 0.0f;
    float lastRatio = 0.0f;
    std::function<void()> onGetTarget;
    RatioEventTriggerMode eventTriggerMode = RatioEventTriggerMode::ONCE;
};

}  // namespace brimblet
