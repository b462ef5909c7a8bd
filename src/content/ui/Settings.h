#pragma once

#include "content/ui/Place.h"
#include "engine/scene/SceneObject.h"

namespace brimblet::content {

/// Of the four buttons, two by two.
inline constexpr float kSettingsHeight = 184.0f;

/// The buttons for music, sound, pixels and language, in a child "Settings" that is `kSettingsHeight` high
/// and at least 420 wide.
SceneObject& AddSettings(SceneObject& parent, const ui::Place& place);

}  // namespace brimblet::content
