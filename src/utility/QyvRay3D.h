#pragma once

#include "engine/render/Material.h"
#include "utility/Engine.h"

namespace brimblet::QyvRay3D {

/// `sender` takes the shader and all properties of `target`.
inline void CopyMaterial(Material& sender, const Material& target) {
    sender.CopyFrom(target);
}

}  // namespace brimblet::QyvRay3D
