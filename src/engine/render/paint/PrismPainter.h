#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/paint/Painter.h"

namespace engine {

/// There is no light: a face takes its colour from the way it looks.
struct FaceColors {
    Color front;
    Color top;
    Color side;
    Color under;

    FaceColors(const Material& material, const Paint& fill, const Look& look);

    Color Facing(Vec3 normal) const;
};

/// Paints the faces of a prism that look at the eye, and its ink.
void PaintPrism(Painter& painter, const Mesh& mesh, const Mesh::Prism& prism, const Material& material,
                const Pose& pose);

}  // namespace engine
