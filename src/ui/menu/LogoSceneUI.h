#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/widgets/Image.h"
#include "utility/Engine.h"

namespace brimblet {

/// The first scene: the channel's splash picture, the maker's logo, the partner's and then the game's, from
/// which a touch leads to the menu.
class LogoSceneUI final : public Behaviour {
public:
    /// Holds an image, which later shows the partner's logo.
    Handle<SceneObject> brenwickLogo;
    Handle<SceneObject> projectQorvex;
    Handle<Image> dynamicLogo;

    /// True on a channel with a splash step, whether or not there is a picture to show in it.
    bool ShowDynamicLogo();
    void ShowBrenwick();
    void ShowSnorvel();
    void ShowProjectqorvex();

private:
    void OnStart() override;
    void OnFrame() override;

    SpritePtr snorvel;
    bool allowClickJump = false;
};

}  // namespace brimblet
