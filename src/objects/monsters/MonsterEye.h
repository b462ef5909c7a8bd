#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Turns a monster's eyes toward a hero that is near.
class MonsterEye : public QyvBehaviour {
public:
    /// A child, moved about this object's origin.
    Handle<Transform> eyesRoot;
    float maxOffset = 0.0f;
    /// Scales the offset along each axis.
    Vec2 moveLimitScale{1.0f, 1.0f};

private:
    void OnFrame() override;

    /// Where `eyesRoot` belongs, in this object's own space.
    Vec2 Goal() const;
};

}  // namespace brimblet
