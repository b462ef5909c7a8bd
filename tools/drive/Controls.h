#pragma once

#include "engine/core/Math.h"

namespace brimblet::drive {

/// Runs that many frames, or fewer if the game quits.
void Step(int frames);
/// A finger down, one frame, up, one frame.
void Tap(engine::Vec2 point);

/// Moves the local hero there; throws if there is none.
void Place(engine::Vec2 point);

}  // namespace brimblet::drive
