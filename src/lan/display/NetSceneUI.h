#pragma once

#include "lan/GameNetManager.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The race's exit button.
class NetSceneUI final : public QyvBehaviour {
public:
    void ClickExit() { GameNetManager::Ins->ClickExitOnGaming(); }
};

}  // namespace brimblet
