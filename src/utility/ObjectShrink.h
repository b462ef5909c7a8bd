#pragma once

#include "utility/QyvBehaviour.h"
#include "utility/Ratio.h"

namespace brimblet {

/// A pop: the object jumps in size and falls back within 0.1 s of game time.
class ObjectShrink : public QyvBehaviour {
public:
    /// Added to each axis of the scale at the height of the pop.
    float scaleOffset = 0.0f;

    void Play() { shrinkRatio.SetCurrentRatio(1.0f); }

private:
    static constexpr float kFallSpeed = 10.0f;

    void OnWake() override;
    void OnFrame() override;

    Vec3 scaleAtStart{1.0f};
    Ratio shrinkRatio{kFallSpeed};
};

}  // namespace brimblet
