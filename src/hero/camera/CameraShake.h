#pragma once

#include "utility/ObjectShake.h"

namespace brimblet {

/// The shake of the main camera, on a child of the rig.
class CameraShake : public ObjectShake {
public:
    static inline Handle<CameraShake> Ins;

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
