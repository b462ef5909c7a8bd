#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Base of a behaviour `T` whose first instance outlives scene loads. Every later instance destroys its
/// object on waking, even when the first is gone by then.
template <class T>
class OnlyOne : public QyvBehaviour {
protected:
    void OnWake() override {
        if (sTaken) return Object().Destroy();
        Object().KeepAcrossLoads();
        sTaken = true;
    }

private:
    static inline bool sTaken = false;
};

}  // namespace brimblet
