#pragma once

#include "ui/settings/OnOffButton.h"

namespace brimblet {

/// Switches the music on and off.
class MusicButton final : public OnOffButton {
public:
    Handle<Text> musicText;

    void InputClick();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace brimblet
