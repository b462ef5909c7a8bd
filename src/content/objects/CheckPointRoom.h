#pragma once

#include "engine/scene/Template.h"
#include "utility/Engine.h"

namespace brimblet {
class CheckPointBox;
class CheckPointGate;
class CubeShinShowup;
class DoubleLifeButton;
}  // namespace brimblet

/// The checkpoint room, and the pieces of it that the tutorial arranges in its own way.
namespace brimblet::content {

/// With a `CheckPoint`; it stands 3.5 above a segment's root.
Template CheckPointTemplate();

/// A coin box stands this far to the left of the middle, and a video box as far to the right: clear both of
/// a hero who revives in the middle and of one who climbs a wall.
inline constexpr float kPriceBoxX = 1.5f;

// Heights are relative to the gate's object.

void AddPadlock(CheckPointGate& gate, float y);
/// Returns the inactive object that is to grow in, and that holds the sofa.
SceneObject& AddSofa(CheckPointGate& gate, float floorY);
/// Completes `box`, which is on a child of the gate, and places it.
void BuildCheckPointBox(CheckPointGate& gate, CheckPointBox& box, bool forCoins, float y);
/// Completes `box`, and places it at `y` in its parent, inactive.
CubeShinShowup& BuildShieldBox(DoubleLifeButton& box, bool forCoins, float y);

}  // namespace brimblet::content
