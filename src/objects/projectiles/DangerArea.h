#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A bomb's blast: a lethal trigger that lasts a moment.
class DangerArea : public QyvBehaviour {
public:
    /// Physics steps left to live.
    int LifeFrame = 2;

private:
    void OnPhysicsStep() override {
        if (--LifeFrame <= 0) Object().Destroy();
    }
};

}  // namespace brimblet
