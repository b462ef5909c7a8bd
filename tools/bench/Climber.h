#pragma once

/// Plays the scene "Game" for the benchmarks. Nothing can kill this hero, so no frame is that of a corpse.
namespace brimblet::bench::Climber {

/// Loads the scene anew, a little below `level`, and climbs there: the tower around the hero is then that
/// of a game in progress, with a level below and a level above. Every call gives other segments.
void ArriveAt(int level);
void Climb(int levels);
/// The hero's level; 0 in another scene.
int Level();

/// Puts the hero in the open, half way up its level's obstacles, and lets the scene around it come to life.
void EnterMidSegment();
/// Sets the keys for the next frame: the hero runs to and fro, and jumps. One that has strayed is put back.
void Steer();

}  // namespace brimblet::bench::Climber
