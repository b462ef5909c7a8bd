#pragma once

#include "engine/scene/Labels.h"
#include "utility/Engine.h"

namespace brimblet::tags {

inline constexpr Tag Hero{"Hero"};
/// Another player's hero in a race.
inline constexpr Tag NetHero{"NetHero"};
inline constexpr Tag Bullet{"Bullet"};
/// Saws, nails and blasts: whatever kills by touch and is no projectile.
inline constexpr Tag Saws{"Saws"};
inline constexpr Tag Boom{"Boom"};
inline constexpr Tag Monster{"Monster"};
inline constexpr Tag Rigid{"Rigid"};
inline constexpr Tag Push{"Push"};
inline constexpr Tag AntiGravityField{"Anti Gravity Field"};
inline constexpr Tag Danger{"Danger"};
/// A box that reacts when the hero bumps it.
inline constexpr Tag UITrigger{"UI Trigger"};
inline constexpr Tag TutorialUITrigger{"Tutorial UI Trigger"};

}  // namespace brimblet::tags
