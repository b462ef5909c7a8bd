#pragma once

#include "content/panels/SkinLists.h"

namespace brimblet {
class PauseTabRoot;
class SkinPanel;
}  // namespace brimblet

namespace brimblet::content {

/// Where the pause panel and the chooser put what is their own.
struct SkinPage {
    /// Holds the coin counter.
    SceneObject& topBar;
    /// Under the lists and the gift-box bar.
    SceneObject& footer;
    /// In the corner, not yet bound.
    Button& close;
};

/// Fills the screen, for a panel that stands on a canvas with its tabs, and adds the gift box.
SkinPage AddSkinPage(SkinPanel& panel, PauseTabRoot& tabs, const ListClasses& classes, float footerHeight);

}  // namespace brimblet::content
