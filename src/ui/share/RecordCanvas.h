#pragma once

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The button that records the screen. It appears once the host has a recorder ready.
class RecordCanvas final : public QyvBehaviour {
public:
    Handle<SceneObject> recordButtonRoot;
    /// Blinks while it records, also while the game is stopped.
    Handle<SceneObject> redPoint;

    void OnClickRecordButton();

private:
    void OnFrame() override;

    bool isRecording = false;
    float redPointTimer = 1.0f;
    Countdown recordUseableCheckCountdown{1.0f};
};

}  // namespace brimblet
