#pragma once

#include "engine/scene/Transform.h"
#include "utility/Engine.h"

namespace brimblet::Utils {

/// `self` takes the local position, rotation and scale of `src`.
inline void CopyFrom(Transform& self, const Transform& src) {
    self.SetLocalPosition(src.LocalPosition())
        .SetLocalAngles(src.LocalAngles())
        .SetLocalScale(src.LocalScale());
}

}  // namespace brimblet::Utils
