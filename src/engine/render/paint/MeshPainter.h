#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/paint/Painter.h"

namespace engine {

/// Whether a mesh with that transform may show.
bool MeshMayShow(const Painter& painter, const Mesh& mesh, const glm::mat4& toWorld);
void PaintMesh(Painter& painter, const Mesh& mesh, const Material& material, const glm::mat4& toWorld);

}  // namespace engine
