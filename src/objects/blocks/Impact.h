#pragma once

#include "utility/Engine.h"

namespace brimblet {

/// A heavy block has slammed to a stop: the nearer the hero, the harder the shake and the louder the thud.
void FeelImpactAt(Vec3 position);

}  // namespace brimblet
