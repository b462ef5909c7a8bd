#pragma once

#include <array>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The two tabs of a `SkinPanel`.
class PauseTabRoot : public QyvBehaviour {
public:
    static constexpr int kHeroTab = 0;
    static constexpr int kSceneTab = 1;

    /// Each page carries its `SkinTabRoot`.
    std::array<Handle<SceneObject>, 2> tabRoot;
    std::array<Handle<Image>, 2> tabButtonImage;
    std::array<Handle<Text>, 2> tabText;
    /// For the tab that is not shown, and for the one that is.
    std::array<Color, 2> tabButtonColor;
    Handle<SceneObject> sceneRedPoint;

    /// Shows that page, at the entry in use, unless it is showing already.
    void SetRunningTab(int index);
    void ClickSetRunningTab(int index);
    void ShowSceneRedPoint() { sceneRedPoint->SetActive(true); }

private:
    void OnFrame() override;
};

}  // namespace brimblet
