#pragma once

#include "engine/render/Mesh.h"
#include "utility/Engine.h"

/// The monsters' pictures, each built once, in the colours of whichever material draws it.
namespace brimblet::content::art {

struct Figure {
    MeshPtr body;
    /// Drawn over the body's eyes, and under their lids.
    MeshPtr pupils;
    /// How far the pupils may move.
    float glance;
};

/// The two walkers stand this far below their origin.
inline constexpr float kFeet = 0.185f;
/// Where the bomber's fuse ends.
inline constexpr Vec2 kFuseTip{0.11f, 0.42f};

const Figure& Walker();
const Figure& Bomber();
const Figure& Ghost();
const Figure& BigGhost();
/// It faces right.
const Figure& Rusher();

/// A right wing, with its joint at the origin.
const MeshPtr& Wing();
/// The flame on a fuse.
const MeshPtr& Spark();

}  // namespace brimblet::content::art
