#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Flies its object in from the left and out to the right, and switches it off while it is out of sight.
class UIFlyIn final : public QyvBehaviour {
public:
    UIFlyIn& SetVisable(bool value);

private:
    static constexpr float kLeft = 0.0f;
    static constexpr float kInPlace = 1.0f;
    static constexpr float kRight = 2.0f;

    void OnFrame() override;
    void Place();

    float currentRatio = kLeft;
    float targetRatio = kLeft;
};

}  // namespace brimblet
