#pragma once

#include <vector>

#include "utility/QyvBehaviour.h"

namespace engine {
class Collider;
}

namespace brimblet {

/// Switches its object's box and circle colliders off while the object is deeper than `z`.
class ColliderAutoHS : public QyvBehaviour {
public:
    float z = 0.0f;

private:
    void OnFrame() override;
};

/// Switches colliders off when a probe goes behind the play plane, and on when it comes out in front.
class ColliderEnableCheck : public QyvBehaviour {
public:
    /// May be empty.
    Handle<Transform> checkPoint;
    std::vector<Handle<Collider>> targetArray;

private:
    void OnFrame() override;

    bool isColliderHide = false;
};

}  // namespace brimblet
