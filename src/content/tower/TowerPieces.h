#pragma once

#include "engine/scene/Template.h"
#include "utility/Engine.h"

/// The fixed parts of the tower, and the star.
namespace brimblet::content {

inline constexpr float kShaftHalfWidth = 3.0f;
/// The top of the floor under a segment's checkpoint room, relative to the segment's root.
inline constexpr float kFloorTop = -0.25f;

/// Makes the object a static box that the hero can stand on, climb and be crushed against.
void MakeRigid(SceneObject& object, Vec2 size = Vec2(1.0f));

/// The two states of a line across the shaft: dashed, and a solid floor that starts inactive.
struct LineParts {
    SceneObject& open;
    SceneObject& passed;
};
LineParts AddLineParts(SceneObject& object);

/// A unit block, to be scaled.
Template RigidBlockTemplate();
/// With a `TopLine`; open at first.
Template LevelLineTemplate();
/// With a `MeshNumber`.
Template LevelNumberTemplate();

/// Gives the object the star's trigger and look; the caller adds the behaviour that supplies its mesh.
void BuildStar(SceneObject& star);
Template SuperStarTemplate();

/// Adds both walls of a shaft that is centred on the object.
void AddShaftWalls(SceneObject& object, float height);

}  // namespace brimblet::content
