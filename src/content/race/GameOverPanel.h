#pragma once

namespace brimblet::content {

/// Adds the `ScorePanel` to the race scene being built.
void AddGameOverPanel();

}  // namespace brimblet::content
