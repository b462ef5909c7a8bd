#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The speed at which a surface carries the hero. It sits on the object that has the surface's collider.
class ConveyorBelts : public QyvBehaviour {
public:
    Vec2 Speed{0.0f};
};

}  // namespace brimblet
