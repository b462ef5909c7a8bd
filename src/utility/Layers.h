#pragma once

#include "engine/scene/Labels.h"
#include "utility/Engine.h"

namespace brimblet::layers {

// Physics layers.
inline constexpr Layer Rigid{1};
inline constexpr Layer Mover{2};
inline constexpr Layer Push{3};
inline constexpr Layer Hero{4};
inline constexpr Layer NetHero{5};
inline constexpr Layer Monster{6};
inline constexpr Layer Ghost{7};
inline constexpr Layer Shot{8};
inline constexpr Layer Bomb{9};
inline constexpr Layer Coin{10};
/// Nails, spikes, saws on movers and blasts.
inline constexpr Layer Nail{11};
inline constexpr Layer Field{12};
/// Triggers that only the local hero sets off: stars, boxes and switches.
inline constexpr Layer Pickup{13};

// Layers that only one camera draws.
inline constexpr Layer GiftBox{20};
inline constexpr Layer SharePicture{21};

/// What can be stood on.
inline constexpr LayerMask kSolid = MaskOf(Rigid, Mover, Push);

}  // namespace brimblet::layers
