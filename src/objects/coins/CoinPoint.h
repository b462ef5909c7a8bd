#pragma once

#include "objects/coins/PrefabCenter.h"

namespace brimblet {

/// Marks a spot in a hand-built scene, and puts a coin there when it starts.
class CoinPoint final : public QyvBehaviour {
private:
    void OnStart() override { Spawn(PrefabCenter::Ins->CoinPrefab, {.parent = &Object()}); }
};

}  // namespace brimblet
