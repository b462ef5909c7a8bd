#pragma once

#include "engine/core/Signal.h"
#include "engine/render/MeshRenderer.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A hand-placed block whose material can be swapped for all such blocks at once.
class Rigid : public QyvBehaviour {
public:
    static inline Signal<const MaterialPtr&> StyleChange;

    void StyelChange(const MaterialPtr& material) { mMeshRenderer()->material = material; }

private:
    void OnWake() override { StyleChange.Connect(*this, &Rigid::StyelChange); }
};

}  // namespace brimblet
