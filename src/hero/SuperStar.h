#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The pick-up that starts super mode for the local hero.
class SuperStar : public QyvBehaviour {
protected:
    void OnStart() override;
    void OnTriggerBegin(const Contact& contact) override;
};

}  // namespace brimblet
