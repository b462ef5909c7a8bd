#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Starts the game up as it wakes, once in a process. It must be the first thing in the first scene.
class LauncherInit : public QyvBehaviour {
private:
    void OnWake() override;

    static inline bool hasInit = false;
};

}  // namespace brimblet
