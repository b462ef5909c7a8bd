#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Makes the texture of a stretched `Mesh::Cube` repeat instead of stretch.
class BakeRepeatUV : public QyvBehaviour {
public:
    /// Repeats to a unit.
    float scale = 1.0f;

private:
    void OnStart() override;
};

}  // namespace brimblet
