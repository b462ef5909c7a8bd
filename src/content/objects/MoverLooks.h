#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

/// How movers and push blocks are drawn. Each function gives its object one mesh.
namespace brimblet::content {

inline constexpr Vec2 kPlatformSize{1.0f, 1.0f};
inline constexpr Vec2 kPushBlockSize{1.9f, 1.4f};
/// With its blade, a saw that circles this far out just fills the cell that is kept free round a track.
inline constexpr float kOrbit = 0.78f;

/// Striped.
void AddPlatformLook(SceneObject& object);
/// A cushion on a spring.
void AddElasticLook(SceneObject& object);
/// A row of spikes on the top of a platform that is centred on the object.
void AddSpikesLook(SceneObject& object);
void AddBladeLook(SceneObject& object, float radius);
/// Reaches `kOrbit` along the object's x axis.
void AddArmLook(SceneObject& object);
/// The plate at the foot of an anti-gravity field.
void AddEmitterLook(SceneObject& object);
/// Dotted, with an arrow to either side.
void AddPushBlockLook(SceneObject& object);

}  // namespace brimblet::content
