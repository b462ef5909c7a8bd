#pragma once

#include "engine/scene/SceneObject.h"
#include "utility/Engine.h"

namespace brimblet::content {

/// The main camera and the low-pixel camera draw before every canvas of order 0 or more.
inline constexpr int kMainCameraOrder = -20;

/// Adds to the scene being built: the rig with its shaking main camera and the low-pixel camera, the style
/// switcher, the sky and the backdrops. Returns the rig, to which the caller adds what moves it:
/// `AddCameraRig().Add<CameraFollow>()`.
SceneObject& AddCameraRig();

}  // namespace brimblet::content
