#pragma once

namespace brimblet::content {

/// Adds the canvas "Controls", with the left, right and jump buttons and their `PlayerInput`. Add it before
/// the hero, so that a touch acts in the frame in which it arrives.
void AddTouchControls();

}  // namespace brimblet::content
