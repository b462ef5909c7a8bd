#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet {
class CoverUI;
}

namespace brimblet::content {

// What the scenes share. Each function adds a root object to the scene being built.

/// The back key, with the toast that it needs.
void AddBackKey();
/// The banner for completed quests and new art styles.
void AddBanner();
/// The game scene's cover. Add it after the hero, the round state and the tutorial, which it starts after.
void AddGameCover();

/// Gives a cover, which stands on a canvas, its page.
SceneObject& AddCoverPage(CoverUI& cover);

}  // namespace brimblet::content
