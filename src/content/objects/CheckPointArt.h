#pragma once

#include "engine/render/Mesh.h"
#include "utility/Engine.h"

/// The shared meshes of the checkpoint room and of coins.
namespace brimblet::content::art {

// For the coin material.
const MeshPtr& Coin();
inline constexpr float kGiftCubeSize = 0.8f;
const MeshPtr& GiftCube();
/// It hangs behind the hero, who passes through it.
const MeshPtr& PadlockBody();
const MeshPtr& Shackle();

/// From the floor to the top of the cushions.
inline constexpr Vec2 kSofaSeat{2.0f, 0.45f};
/// Its origin is on the floor.
const MeshPtr& Sofa();

inline constexpr Vec2 kPriceBoxSize{1.1f, 1.2f};
/// A blank box, for an emblem above a price tag.
const MeshPtr& PriceBox();
/// The property of its material that colours it: in the camera's material, the style's highlight.
inline constexpr const char* kShieldColor = "_Highlight";
const MeshPtr& ShieldEmblem();
/// For the coin material.
const MeshPtr& FlagEmblem();

/// Where a price's digits lie.
inline constexpr float kPriceFront = -0.56f;
/// With room for three digits right of the coin.
const MeshPtr& CoinTag();
const MeshPtr& VideoTag();
/// Dims a tag and marks it as not to be had.
const MeshPtr& TagVeil();

}  // namespace brimblet::content::art
