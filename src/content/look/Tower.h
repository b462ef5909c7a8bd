#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "utility/Engine.h"

/// The look of the tower's fixed parts. Nothing here adds a collider.
namespace brimblet::content {

/// Draws the object as a block of `size` times its scale, centred on it; its z and depth play no part.
/// Blocks that touch or overlap are drawn as one contour, whoever their parents are.
void AddBlockLook(SceneObject& object, Vec2 size = Vec2(1.0f));

/// Draws both walls of a shaft that is centred on the object, `height` tall in all.
void AddWallsLook(SceneObject& object, float height, float halfWidth = 3.0f);

/// A level line across the shaft: dashed and open, and the solid floor that it becomes.
void AddOpenLineLook(SceneObject& object);
void AddPassedLineLook(SceneObject& object);

/// The distance between the centres of two digits.
inline constexpr float kDigitWidth = 1.08f;
/// The digits 0 to 9, for objects that stand at z -2 and are turned half round about y, as a level number's
/// are. They then read the right way round and lie behind the play plane.
const std::vector<MeshPtr>& DigitMeshes();
/// One digit of a level number: a mesh filter and its renderer.
Template DigitTemplate();

}  // namespace brimblet::content
