#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// The game's name, whose letters drop in to its jingle. The end of the animation loads the menu.
void AddIntroTitle(SceneObject& parent);
/// The same name in the same place, swaying.
void AddIdleTitle(SceneObject& parent);

}  // namespace brimblet::content
