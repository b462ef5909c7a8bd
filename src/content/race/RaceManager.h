#pragma once

namespace brimblet::content {

/// Adds the `GameNetManager`, with the templates that a race spawns, to the lobby being built.
void AddRaceManager();
/// Adds the `NetSceneBuilder`, which builds with the same templates, to the race scene being built.
void AddRaceBuilder();

}  // namespace brimblet::content
