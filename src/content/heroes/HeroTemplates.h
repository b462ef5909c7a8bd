#pragma once

#include "engine/scene/Template.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// Makes `hero` a whole hero in that skin: body, controller, look, particles and sounds. A race's player
/// template calls this with skin 0 and adds its network components.
void BuildHero(SceneObject& hero, int skin);

Template HeroTemplate(int skin);

}  // namespace brimblet::content
