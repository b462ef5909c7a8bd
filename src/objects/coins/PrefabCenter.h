#pragma once

#include "engine/scene/Template.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Holds the scene's template for coins that are placed by hand.
class PrefabCenter final : public QyvBehaviour {
public:
    static inline Handle<PrefabCenter> Ins;

    Template CoinPrefab;

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
