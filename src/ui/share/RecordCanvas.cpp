/*
 * Starts and stops the host's recorder and blinks a dot meanwhile; until the button is visible, it
 * also asks at intervals whether recording is possible.
 */
#include "ui/share/RecordCanvas.h"

#include "hero/BigBridge.h"
#include "services/SDKLinker.h"

namespace brimblet {

using Recorder = SDKLinker::RecordVideoLinker;

void RecordCanvas::OnClickRecordButton() {
    BigBridge::Audio::ButtonClick();
    // Asks the recorder, not the field, so a click after a recording that ended by itself starts a
    // new one.
    isRecording = !Recorder::IsRecording();
    if (isRecording) return Recorder::StartRecord();
    Recorder::StopRecord();
    redPoint->SetActive(false);
}

void RecordCanvas::OnFrame() {
    if (!recordButtonRoot->ActiveSelf() && recordUseableCheckCountdown.IfCountdownOverThenFlush()) {
        recordButtonRoot->SetActive(Recorder::IsSDKReady() && Recorder::IsDeviceSupport());
    }
    if (!isRecording) return;
    redPointTimer -= Clock::UnscaledDelta();
    // The timer falls from 1 to 0 in one second: the dot is on down to 0.5 and off for the rest.
    if (redPointTimer <= 0.0f) redPointTimer = 1.0f;
    redPoint->SetActive(redPointTimer > 0.5f);
}

}  // namespace brimblet
