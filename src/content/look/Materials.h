#pragma once

#include "engine/render/Paint.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// Registers the live material set and those of the 13 styles as resources.
void RegisterStyles();

/// The live materials: whatever is drawn with them follows the art style.
namespace materials {

const MaterialPtr& AntiGravity();
/// Spikes, saws, lasers and bombs. `Role::Glow` is their halo.
const MaterialPtr& Danger();
const MaterialPtr& MonsterNormal();
const MaterialPtr& MonsterBoom();
const MaterialPtr& MonsterFly();
const MaterialPtr& MonsterBigFly();
const MaterialPtr& MonsterRusher();
const MaterialPtr& Particle();
/// Dotted.
const MaterialPtr& PointVeins();
const MaterialPtr& Rigid();
/// Striped.
const MaterialPtr& SlashVeins();
const MaterialPtr& Coin();
const MaterialPtr& MainCamera();
const MaterialPtr& Wall();

/// A material of any set: 0 is the live one, and a style's is its number plus one.
MaterialPtr OfSet(int set, std::string_view element);

}  // namespace materials

/// Colours of the current style that belong to no kind of object. Any mesh, line or text can use them.
namespace paints {

/// The general outline colour.
Paint Ink();
/// Tracks, dashed lines and hints: quiet, but plain against the sky.
Paint Guide();
/// The glow round the hero, with its strength as alpha.
Paint Halo();
/// The interface's colours, for signs and buttons that stand in the level.
Paint Panel();
Paint PanelText();
Paint Highlight();

}  // namespace paints
}  // namespace brimblet::content
