#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Composes the picture to share from the game's view, the hero's face and its level. It starts active, and
/// hides itself on waking.
class Screenshoot final : public QyvBehaviour {
public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 307;

    static inline Handle<Screenshoot> Ins;

    Handle<Camera> screenShootCamera;
    /// Takes the game's view.
    Handle<Image> rawImage;
    /// The face and the eye.
    std::array<Handle<Image>, 2> faceImage;
    /// The most significant digit first.
    std::vector<Handle<Image>> levelImage;
    std::array<SpritePtr, 10> numberSprite;

    /// A new, opaque picture.
    TexturePtr GetSharePicture();

private:
    void OnWake() override;
    void SetComposing(bool composing);
    void ShowLevel(int level);
};

}  // namespace brimblet
