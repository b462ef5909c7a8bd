#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Shows the maker's logo and then the game's, for a second each.
class UIProcess final : public QyvBehaviour {
public:
    Handle<SceneObject> BrenwickLogo;
    Handle<SceneObject> GameLogo;

    void BrenwickLogoEnd() {
        BrenwickLogo->SetActive(false);
        GameLogo->SetActive(true);
        After(kLogoSeconds, &UIProcess::GameLogoEnd);
    }
    void GameLogoEnd() { GameLogo->SetActive(false); }

private:
    static constexpr float kLogoSeconds = 1.0f;

    void OnWake() override {
        BrenwickLogo->SetActive(true);
        After(kLogoSeconds, &UIProcess::BrenwickLogoEnd);
    }
};

}  // namespace brimblet
