#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A page that slides across the screen from left to right in half a second, also while the game is stopped.
/// What must change out of sight does so at the midpoint.
class CoverUI : public QyvBehaviour {
public:
    Handle<RectTransform> PageRoot;

    /// Starts a slide from the left edge, also in the middle of another.
    virtual void Play();
    /// 0 is off screen to the left, 0.5 covers the screen, 1 is off screen to the right.
    void SetPagePositon(float ratio);

protected:
    static constexpr float kMiddle = 0.5f;

    void OnStart() override { SetPagePositon(0.0f); }
    void OnFrame() override;
    virtual void OnEnd() {}
    /// The page has reached the middle.
    virtual void OnWaiting() {}

    float currentRatio = 0.0f;
    float targetRatio = 0.0f;
};

}  // namespace brimblet
