#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

struct Mesh;

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    explicit MeshFilter(std::shared_ptr<Mesh> shared = nullptr) : mesh(std::move(shared)) {}

    /// A mesh that may be changed: the first call, and the first after `mesh` was set, copies it.
    Mesh& OwnMesh();

private:
    std::weak_ptr<Mesh> mOwnMesh;
};

}  // namespace engine
