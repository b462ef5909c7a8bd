#pragma once

#include "engine/scene/Template.h"
#include "utility/Engine.h"

namespace brimblet::content {

Template FlyingSawTemplate();
Template BombTemplate();
/// What a bomb leaves for a moment.
Template BlastTemplate();
Template PlainBulletTemplate();

/// Adds the root object "BulletPool" to the scene being built.
void AddBulletPool();

}  // namespace brimblet::content
