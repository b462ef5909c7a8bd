/*
 * Turns trigger contacts into open and close commands for the targets, with variants that differ
 * in when they close. Those that must not close on leaving override `OnClose` with nothing and
 * call `Switch::OnClose` themselves when the time comes. Each variant updates its own look
 * besides.
 */
#include "objects/switches/Switches.h"

#include "hero/BigBridge.h"
#include "utility/QyvMath.h"

namespace brimblet {

void Switch::OnOpen() {
    Switchable::Tell(targetArray, &Switchable::OnOpen);
    BigBridge::Audio::ButtonClick();
}

void Switch::OnClose() {
    Switchable::Tell(targetArray, &Switchable::OnClose);
}

void CubeSwitch::OnOpen() {
    Switch::OnOpen();
    Show(true);
}

void CubeSwitch::OnClose() {
    Switch::OnClose();
    Show(false);
}

void CubeSwitch::Show(bool open) const {
    SwitchOpenBody->SetActive(open);
    SwitchCloseBody->SetActive(!open);
}

void OnceSwitch::OnOpen() {
    // Further contacts neither reopen the targets nor click again.
    if (hasOpen) return;
    hasOpen = true;
    Switch::OnOpen();
    ShowButton(true);
}

void OnceSwitch::ResetSwitchButtonToNormal() {
    hasOpen = false;
    ShowButton(false);
}

void OnceSwitch::ResetSelfAndTarget() {
    // Named in full because this class's own `OnClose` is empty and would leave the targets open.
    Switch::OnClose();
    ResetSwitchButtonToNormal();
}

void OnceSwitch::ShowButton(bool pressed) const {
    // Either button may be missing, so each is checked by the list's size.
    if (!buttonBody.empty()) buttonBody[0]->SetActive(!pressed);
    if (buttonBody.size() > 1) buttonBody[1]->SetActive(pressed);
}

void TimeSwitch::OnOpen() {
    Switch::OnOpen();
    Show(true);
    mCountdown.FlushLastTime();
}

void TimeSwitch::MyOnClose() {
    Show(false);
    Switch::OnClose();
}

void TimeSwitch::OnFrame() {
    // The time left falls from 1 to 0, which takes the pressed button from `anchor[1]` to
    // `anchor[0]`. After that, a hidden raised button means still open; closing shows it, so this
    // closes just once.
    if (!mCountdown.IsCountdownOver()) {
        const float timeLeft = mCountdown.TimeLeftRatio();
        buttonBody[1]->SetPosition(QyvMath::Lerp(anchor[0]->Position(), anchor[1]->Position(), timeLeft));
    } else if (!buttonBody[0]->Object().ActiveSelf()) {
        MyOnClose();
    }
}

void TimeSwitch::Show(bool pressed) const {
    buttonBody[0]->Object().SetActive(!pressed);
    buttonBody[1]->Object().SetActive(pressed);
}

}  // namespace brimblet
