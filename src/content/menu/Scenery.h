#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// Fills `parent` with the shaft, up which a hero of that skin hops for ever.
void AddScenery(SceneObject& parent, int heroSkin);

}  // namespace brimblet::content
