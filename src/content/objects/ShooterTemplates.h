#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// In the builders' order: saws, bombs, laser. Each stands on the face that carries it and fires along +x.
std::array<Template, 3> GunTemplates();
/// It stands in the middle of the cell that carries it and points along -x.
Template NailTemplate();
Template TurretTemplate();

/// The two spikes of a nail, for the danger material. Their base is at the origin and they point along -x.
const MeshPtr& SpikesMesh();

}  // namespace brimblet::content
