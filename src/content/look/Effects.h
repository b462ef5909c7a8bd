#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

/// Particles and lines that many templates share. Each is added to the object given, which for particles is
/// usually a child of their own, and can be tuned through what is returned. A null material is white, to be
/// coloured by `settings.startColor`.
namespace brimblet::content {

/// Shards flung out by a death or a hit. `scale` 1 suits something of the hero's size.
ParticleSystem& AddBurst(SceneObject& object, MaterialPtr material, float scale = 1.0f);
/// A fireball and a shock ring that reach `radius`, in the colour of danger.
ParticleSystem& AddExplosion(SceneObject& object, float radius);
/// A small puff of dust.
ParticleSystem& AddPuff(SceneObject& object, MaterialPtr material);
/// A few twinkles, for something picked up.
ParticleSystem& AddSparkles(SceneObject& object, MaterialPtr material);
/// Dots left behind while the object moves; it plays by itself.
ParticleSystem& AddTrail(SceneObject& object, MaterialPtr material);
/// A steady spray of sparks, from `Play` to `Stop`.
ParticleSystem& AddSparks(SceneObject& object, MaterialPtr material);
/// Coloured paper that flutters down, for `Emit` or `Play`; it runs while the game is stopped.
ParticleSystem& AddConfetti(SceneObject& object);

/// A glowing beam with a bright core, between points in the world.
LineRenderer& AddLaserLine(SceneObject& object);
/// The dotted track of a mover, between points of the object's own space.
LineRenderer& AddTrackLine(SceneObject& object);
/// The column of an anti-gravity field, with chevrons that "_Offset" scrolls.
LineRenderer& AddLiftBeam(SceneObject& object);

}  // namespace brimblet::content
