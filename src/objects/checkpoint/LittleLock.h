#pragma once

#include "engine/core/Callback.h"
#include "utility/QyvBehaviour.h"
#include "utility/Ratio.h"

namespace brimblet {

/// A checkpoint's padlock.
class LittleLock final : public QyvBehaviour {
public:
    /// The shackle's height over the padlock's centre.
    static constexpr float kShut = 0.36f;
    static constexpr float kOpen = 0.6f;

    /// The shackle.
    Handle<Transform> lockTop;

    /// Springs the lock and then calls `onEnd`. A lock that is already open calls nothing.
    LittleLock& Play(Callback<> onEnd);

private:
    static constexpr float kSpeed = 3.0f;

    void OnStart() override { Pose(0.0f); }
    void OnFrame() override;

    void Pose(float ratio) const;

    Ratio animRatio{kSpeed};
};

}  // namespace brimblet
