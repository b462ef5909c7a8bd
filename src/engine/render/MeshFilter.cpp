/*
 * Gives a filter its own copy of a shared mesh once somebody wants to change it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

Mesh& MeshFilter::OwnMesh() {
    // Without the first test, an unset `mesh` would equal an empty `mOwnMesh` and be dereferenced
    // below.
    if (!mesh || mesh != mOwnMesh.lock()) {
        mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        mOwnMesh = mesh;
    }
    return *mesh;
}

}  // namespace engine
