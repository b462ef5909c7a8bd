#pragma once

#include <string_view>

#include "ui/CoverUI.h"

namespace brimblet {

/// The menu's cover and its two start buttons, which ignore presses until the publisher's login has
/// succeeded. The chosen scene loads while the page covers the screen.
class MenuSceneCover final : public CoverUI {
public:
    Handle<Text> singlePlayerText;
    Handle<Text> lanGameText;

    /// One attempt; a failed one is repeated a second later.
    void Login();
    void StartGameScene();
    void StartNetScene();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLoggedIn();
    void OnLoginFailed();
    void Leave(std::string_view scene);

    bool can_click = false;
    /// Empty until a start button has been accepted.
    std::string_view targetScene;
};

}  // namespace brimblet
