#pragma once

#include "engine/scene/Template.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// A coin that hangs where it is placed.
Template PlacedCoinTemplate();
Template GiftCubeTemplate();

/// Adds the scene's `CoinRagePool` and `PrefabCenter`.
void AddCoins();

}  // namespace brimblet::content
