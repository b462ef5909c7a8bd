#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/MeshFilter.h"

namespace engine {

/// Draws the mesh of the object's `MeshFilter`.
class MeshRenderer final : public Drawable {
public:
    using Drawable::Drawable;

private:
    bool MayShow(const Painter& painter) override;
    void Draw(Painter& painter) override;
    bool IsInked() const override;

    Handle<MeshFilter> mFilter;
};

/// Gives the object a filter and a renderer.
MeshRenderer& AddMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, MaterialPtr material);

}  // namespace engine
