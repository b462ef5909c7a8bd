#pragma once

namespace brimblet::content {

/// Where a race is hosted or joined.
void RegisterLobbyScene();

}  // namespace brimblet::content
