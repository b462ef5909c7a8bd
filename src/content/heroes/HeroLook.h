#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

/// All that is derived from the catalogue of hero art.
namespace brimblet::content {

/// A flat picture of a hero's whole canvas, at z 0, to be drawn with `HeroMaterial`.
const MeshPtr& HeroPictureMesh();
/// Shows a skin's body, without the eyes that move. Shared, so copy it before changing it.
const MaterialPtr& HeroMaterial(int skin);

/// Adds the children that differ from skin to skin: "Mesh", with the eyes and the ornament as its first two
/// children, and "Trail Particle". Returns "Mesh".
SceneObject& AddHeroLook(SceneObject& hero, int skin);

/// Registers each skin's sprite sheet, and the look that a race hero copies.
void RegisterHeroSkins();

}  // namespace brimblet::content
