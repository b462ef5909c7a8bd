#pragma once

#include "ui/settings/OnOffButton.h"

namespace brimblet {

/// Switches the sound effects, whose players read the setting whenever they play, on and off.
class SoundButton final : public OnOffButton {
public:
    Handle<Text> soundText;

    void InputClick();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace brimblet
