#pragma once

namespace brimblet::content {

/// The race. Its players, blocks and monsters arrive once it has loaded.
void RegisterRaceScene();

}  // namespace brimblet::content
