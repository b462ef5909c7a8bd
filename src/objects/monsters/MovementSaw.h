#pragma once

#include "objects/DangerObject.h"

namespace brimblet {

/// Makes the hero watch a saw on a mover. The mover moves it, and its tag makes it kill.
class MovementSaw : public DangerObject {
private:
    void OnStart() override { SignToDOL(); }
};

}  // namespace brimblet
