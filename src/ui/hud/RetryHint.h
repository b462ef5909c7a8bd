#pragma once

#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Shows its root while a touch would revive the hero.
class RetryHint final : public QyvBehaviour {
public:
    Handle<SceneObject> root;

private:
    void OnLateFrame() override {
        root->SetActive(Hero::Ins->IsDeath() && BigBridge::State::ReadyForRetry());
    }
};

}  // namespace brimblet
