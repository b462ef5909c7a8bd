#pragma once

#include "engine/core/Signal.h"
#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A level line. It closes behind a hero who rises above it; passing a segment's top line enters the next
/// level.
class TopLine : public QyvBehaviour {
public:
    int level = 0;
    /// False for the lower line, above the checkpoint.
    bool isTop = false;
    /// The look of an open line.
    Handle<SceneObject> hiddenLine;
    /// The solid floor of a passed line; the line counts as passed while this is active.
    Handle<Transform> normalLine;

    void Init(int lineLevel, bool top);
    /// Opens the line again if it belongs to `fromLevel` or a higher one.
    void Reset(int fromLevel);
    static void ResetAll(int fromLevel);
    /// From the round's checkpoint level.
    static void ResetAll();

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowPassed(bool passed);
    void ReportPass() const;

    static inline Signal<int> _ResetAll;
    Countdown mShowUpCountdown{0.2f};
};

}  // namespace brimblet
