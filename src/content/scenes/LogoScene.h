#pragma once

namespace brimblet::content {

/// The first scene, in which the game starts up.
void RegisterLogoScene();

}  // namespace brimblet::content
