#pragma once

namespace brimblet::content {

/// The single player's climb, with the tutorial beside it.
void RegisterGameScene();

}  // namespace brimblet::content
