#pragma once

namespace brimblet::content {

/// Adds the sequence of logos to the scene being built.
void AddLogos();

}  // namespace brimblet::content
