#pragma once

namespace brimblet::content {

/// Adds the canvas with the tutorial's instructions.
void AddTutorialPanel();

}  // namespace brimblet::content
