#pragma once

#include <vector>

#include "objects/switches/Switchable.h"

namespace brimblet {

class Gun;
class MovementComponent;
class OnceSwitch;
class OneTwoPush;

/// What both launchers hold: machinery that runs on the round clock.
class Launcher : public Switchable {
public:
    std::vector<Handle<MovementComponent>> mMovementArray;
    std::vector<Handle<OneTwoPush>> mPushArray;

    /// Starts the crushers' cycles now.
    void OnOpen() override;

protected:
    Launcher() = default;
};

/// Also sends its movers off, half a second later.
class OnceLauncher : public Launcher {
public:
    void OnOpen() override;
};

/// Also starts its guns' cycles; its movers run on undisturbed.
class OnceLauncher2 : public Launcher {
public:
    std::vector<Handle<Gun>> mGunArray;

    void OnOpen() override;
};

/// Arms switches again that open only once.
class OneSwitchReset : public Switchable {
public:
    std::vector<Handle<OnceSwitch>> mOnceSwitchArray;

    void OnOpen() override;
};

}  // namespace brimblet
