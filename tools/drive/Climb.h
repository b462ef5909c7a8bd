#pragma once

#include "engine/core/Math.h"

/// Ways up the tower of the scene "Game" that take no skill, for the benchmarks and the long tests.
namespace brimblet::drive {

/// Where the root of the hero's level stands.
engine::Vec2 LevelOrigin();

/// Puts the hero just past the line at the top of its level, and runs the frames in which the tower grows
/// above it and ends below it. Throws if the hero has not arrived in the next level by then.
void ClimbLevel();

/// The three seconds without harm that follow a lost shield begin anew.
void ProtectHero();

}  // namespace brimblet::drive
