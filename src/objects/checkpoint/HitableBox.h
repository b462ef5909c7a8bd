#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A box that reacts when the hero bumps its trigger, which is on the same object and tagged as a UI trigger.
class HitableBox : public QyvBehaviour {
public:
    virtual void TriggerByHero() = 0;
};

}  // namespace brimblet
