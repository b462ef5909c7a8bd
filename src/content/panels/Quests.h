#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet {
class ShareTextureUI;
}

namespace brimblet::content {

/// Adds the quest panel to the scene being built, and the small bars that open it to the top bar.
void AddQuests(SceneObject& topBar, ShareTextureUI& share);

}  // namespace brimblet::content
