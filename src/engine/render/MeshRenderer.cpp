/*
 * Connects an object's mesh, material and transform to the functions that paint meshes. The filter
 * is looked up when visibility is first asked about and then remembered, so it may be added after
 * the renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/paint/MeshPainter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool MeshRenderer::MayShow(const Painter& painter) {
    // While no filter is found, the search is repeated on each call.
    if (!mFilter) mFilter = Object().Get<MeshFilter>();
    return mFilter && mFilter->mesh &&
           MeshMayShow(painter, *mFilter->mesh, Object().GetTransform().LocalToWorld());
}

// Needs an earlier `MayShow` that returned true: neither the filter nor its mesh is checked here.
void MeshRenderer::Draw(Painter& painter) {
    PaintMesh(painter, *mFilter->mesh, MaterialOrPlain(), Object().GetTransform().LocalToWorld());
}

bool MeshRenderer::IsInked() const {
    // One with a picture is sorted among the sprites.
    return mFilter->mesh->pictures.empty();
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    object.Add<MeshFilter>(std::move(mesh));
    return object.Add<MeshRenderer>(std::move(material));
}

}  // namespace engine
