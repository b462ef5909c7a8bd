#pragma once

namespace brimblet::content {

/// Says which of the game's layers meet. Whether they collide or only overlap is up to their colliders.
void RegisterPhysicsLayers();

}  // namespace brimblet::content
