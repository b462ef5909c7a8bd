#pragma once

namespace brimblet::content {

/// Tells the engine about every scene, and about every resource that the rules load by path. Called once,
/// before the first scene is loaded.
void RegisterAll();

}  // namespace brimblet::content
