#pragma once

namespace brimblet::content {

/// Adds the `GameNetManager`, with the templates that a race spawns, to the lobby being built.
void AddRaceManager();

}  // namespace brimblet::content
