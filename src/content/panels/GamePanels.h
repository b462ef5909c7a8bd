#pragma once

namespace brimblet::content {

/// Adds the single player's interface to the scene being built: the top bar with the coin counter and the
/// quest bars, the pause panel with its gift box, the quest panel, sharing, recording and the hint to retry.
void AddGamePanels();

}  // namespace brimblet::content
