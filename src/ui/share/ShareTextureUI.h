#pragma once

#include "engine/render/Texture.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Shows the picture to share over the darkened game, which runs on.
class ShareTextureUI final : public QyvBehaviour {
public:
    Handle<Image> backgroundImage;
    Handle<SceneObject> pictiureRoot;
    Handle<Image> pictureForShare;

    /// Composes a new picture.
    void Show();
    /// Does nothing unless it is showing.
    void Hide();
    /// The back key's close.
    void _hide();
    /// Hands the picture to the host, which counts for the share quest.
    void ShareTexture();
    /// Slides the picture off the top of the screen, and then hides.
    void ShareHide() { rootPositionTarget = 1.0f; }

private:
    void OnFrame() override;

    TexturePtr textureForShare;
    float bgColorAlpha = 0.0f;
    float bgColorAlphaTarget = 0.0f;
    float rootPosition = 0.0f;
    float rootPositionTarget = 0.0f;
};

}  // namespace brimblet
