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

/// A pool makes its units on its first requests, which in a game that has lasted are long past. This has all
/// the coins and projectiles made, far from the tower, and steps until they have retired.
void FillPools();

}  // namespace brimblet::drive
