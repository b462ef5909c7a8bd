#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Makes the hero's mesh wobble for a moment after an impact, with the side that was hit staying in place.
class MeshJam : public QyvBehaviour {
public:
    /// The side of the unsquashed mesh.
    float meshSize = 1.0f;

    /// `value` is the speed of the impact; the mesh shifts along `shift` as it widens.
    void Jam(float value, Vec2 shift);

private:
    void OnFrame() override;

    float startTime = 0.0f;
    float width = 0.0f;
    Vec2 direction{0.0f};
};

}  // namespace brimblet
