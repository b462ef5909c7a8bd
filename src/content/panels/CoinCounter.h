#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// Of the strip along the top of the screen that holds the coin counter and the buttons.
inline constexpr float kTopBarHeight = 100.0f;

/// A child "TopBar" of a canvas, about as wide as the shaft.
SceneObject& AddTopBar(SceneObject& canvas);
/// A rolling coin counter, named "Coins", at the left of a top bar.
SceneObject& AddCoinPill(SceneObject& topBar);

/// Adds the canvas "HUD" to the scene being built, with a top bar that holds the coin counter and its
/// `CoinShrink`. Returns the counter; the bar, its parent, is free from 150 units on.
SceneObject& AddCoinCounter();

}  // namespace brimblet::content
