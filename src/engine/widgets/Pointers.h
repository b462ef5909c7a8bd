#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// Hands the fingers and the wheel to the controls of the canvases.
namespace Pointers {

/// The topmost object that takes a touch at a screen point: a control or a blocking graphic. Null if none
/// does.
SceneObject* ObjectAt(Vec2 point);

/// Once a frame, after the input has been read. The first canvas arranges that.
void Dispatch();

}  // namespace Pointers
}  // namespace engine
