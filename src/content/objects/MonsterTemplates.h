#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "utility/Engine.h"

namespace brimblet {
class Walker;
}

namespace brimblet::content {

/// In the builders' order: walker, bomber, ghost, rusher, big ghost. Each is named after its class.
std::array<Template, 5> MonsterTemplates();
/// The same as networked objects. The big ghost's small one is the third of these.
std::array<Template, 5> RaceMonsterTemplates();
/// The star that goes with them in a race.
Template RaceStarTemplate();

/// Gives the object of `walker`, which may be of any kind, the body, probes and look of the plain walker.
void BuildWalker(Walker& walker);

/// A flickering flame at `tip`, for the end of a fuse.
void AddFuseSpark(SceneObject& object, Vec2 tip);

}  // namespace brimblet::content
