#pragma once

#include "engine/render/Camera.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The second camera of low-pixel mode: it shows the main camera's small picture, enlarged.
class FinalCamera : public QyvBehaviour {
public:
    const TexturePtr& InputTexture() const { return mCamera()->shownTexture; }
    void SetInputTexture(TexturePtr texture) { mCamera()->shownTexture = std::move(texture); }

    /// A new RGB texture of the enlarged picture.
    TexturePtr GetScreenShoot(int width, int height) { return mCamera()->Capture(width, height); }
};

}  // namespace brimblet
