#pragma once

#include <array>
#include <vector>

#include "engine/core/Signal.h"
#include "objects/switches/Switchable.h"
#include "utility/Countdown.h"

namespace brimblet {

/// Opens its targets when anything enters its trigger, and closes them when anything leaves. Its layer
/// decides what can press it.
class Switch : public QyvBehaviour {
public:
    std::vector<Handle<Switchable>> targetArray;

    virtual void OnOpen();
    virtual void OnClose();

private:
    void OnTriggerBegin(const Contact& /*contact*/) override { OnOpen(); }
    void OnTriggerEnd(const Contact& /*contact*/) override { OnClose(); }
};

/// A switch with one look for each state.
class CubeSwitch : public Switch {
public:
    Handle<SceneObject> SwitchOpenBody;
    Handle<SceneObject> SwitchCloseBody;

    void OnOpen() override;
    void OnClose() override;

private:
    void Show(bool open) const;
};

/// Stays open once pressed, until it is armed again.
class OnceSwitch : public Switch {
public:
    /// The raised and the pressed button, as far as there are any.
    std::vector<Handle<SceneObject>> buttonBody;

    void OnOpen() override;
    void OnClose() override {}

    /// Arms it again; the targets stay open.
    void ResetSwitchButtonToNormal();
    void ResetSelfAndTarget();
    /// `ResetSelfAndTarget` for every live one.
    static void ResetAll() { HeroDeathClose.Emit(); }

private:
    void OnStart() override { HeroDeathClose.Connect(*this, &OnceSwitch::ResetSelfAndTarget); }
    void ShowButton(bool pressed) const;

    static inline Signal<> HeroDeathClose;
    bool hasOpen = false;
};

/// Closes a while after the last thing has left it; its button rises meanwhile.
class TimeSwitch : public Switch {
public:
    float DelayTime = 2.0f;
    /// The raised and the pressed button.
    std::array<Handle<Transform>, 2> buttonBody;
    /// Where the pressed button ends, and where it starts.
    std::array<Handle<Transform>, 2> anchor;

    void OnOpen() override;
    void OnClose() override {}
    void MyOnClose();

private:
    void OnWake() override { mCountdown = Countdown(DelayTime); }
    void OnFrame() override;
    void OnTriggerStay(const Contact& /*contact*/) override { mCountdown.FlushLastTime(); }
    void Show(bool pressed) const;

    Countdown mCountdown{0.0f};
};

}  // namespace brimblet
