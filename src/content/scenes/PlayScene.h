#pragma once

/// What "Game" and the race scene have in common. Each function adds to the scene being built.
namespace brimblet::content {

/// The walls, which the builders move, and the ground under the first segment.
void AddShaft();
/// The `GameProcess`. It dresses a hero that exists by the time it starts.
void AddRoundState();
/// The music, the sound pools, and the behaviours that save coins and unlock art styles.
void AddPlayServices();

}  // namespace brimblet::content
