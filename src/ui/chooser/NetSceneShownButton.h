#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The lobby's button that shows the art style in use and opens the chooser at the styles.
class NetSceneShownButton final : public QyvBehaviour {
public:
    Handle<Image> childSpriteRenderer;
    /// By art style.
    std::vector<SpritePtr> sceneImage;

    void Click();

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace brimblet
