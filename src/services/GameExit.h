#pragma once

/// The ways out of a game scene. The danger list and the monster counts belong to the process, so every
/// way out has to pass through here.
namespace brimblet::GameExit {

/// Restarts game time and clears the danger list and the monster counts. The caller loads the next scene.
void LeaveGameScene();

/// From any scene: `LeaveGameScene`, leaves the race if there is one, and loads the menu.
void ToMenu();

}  // namespace brimblet::GameExit
