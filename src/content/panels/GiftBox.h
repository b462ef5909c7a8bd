#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// Adds the gift box's reveal to the scene being built. `covered` is hidden while it shows.
void AddGiftBox(SceneObject& covered);

}  // namespace brimblet::content
