#pragma once

#include "content/ui/Place.h"
#include "engine/scene/SceneObject.h"

namespace brimblet::content {

/// The height that suits the chooser's two buttons.
inline constexpr float kChooserButtonsHeight = 132.0f;

/// Adds the lobby's chooser of hero skin and art style, and its gift box, to the scene being built. Its two
/// buttons go side by side into a child "ChooserButtons" of `parent`, which is returned; `place` should be
/// at least 420 wide. The scene also needs the back key, the button-click pool and a `CoinSave`.
SceneObject& AddChooser(SceneObject& parent, const ui::Place& place);

}  // namespace brimblet::content
