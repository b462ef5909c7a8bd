#pragma once

namespace brimblet::content {

/// The template of a bar of the scoreboard.
void RegisterNickNameBar();
/// Adds the coin counter, the scoreboard and the exit button to the race scene being built.
void AddRaceHud();

}  // namespace brimblet::content
