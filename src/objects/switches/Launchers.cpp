/*
 * Starts machinery by stamping the round time of the opening into it, from which it then counts
 * its own cycles. Each launcher calls its parent first, so the command is also passed on to
 * further targets.
 */
#include "objects/switches/Launchers.h"

#include "hero/BigBridge.h"
#include "objects/blocks/OneTwoPush.h"
#include "objects/movers/MovementComponent.h"
#include "objects/shooters/Gun.h"
#include "objects/switches/Switches.h"

namespace brimblet {

void Launcher::OnOpen() {
    Switchable::OnOpen();
    for (const auto& crusher : mPushArray) crusher->switchDelayTime = BigBridge::Value::RoundTime();
}

void OnceLauncher::OnOpen() {
    constexpr float kMoverDelay = 0.5f;
    Launcher::OnOpen();
    for (const auto& mover : mMovementArray)
        mover->startDelayTime = BigBridge::Value::RoundTime() + kMoverDelay;
}

void OnceLauncher2::OnOpen() {
    Launcher::OnOpen();
    // A gun adds its own delay: opened at 12 with a `StartDelay` of 1, its first cycle begins at
    // 13.
    for (const auto& gun : mGunArray) gun->SetSwitchDelayTime(BigBridge::Value::RoundTime());
}

void OneSwitchReset::OnOpen() {
    Switchable::OnOpen();
    for (const auto& once : mOnceSwitchArray) once->ResetSwitchButtonToNormal();
}

}  // namespace brimblet
