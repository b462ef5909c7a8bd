#pragma once

#include <string_view>

#include "utility/Countdown.h"
#include "utility/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace brimblet {

/// The look of a lobby button whose request is under way: disabled, with running dots for a label.
class BusyLabel {
public:
    void Start() { waiting.FlushLastTime(); }
    /// Every frame. While it is not busy the button is enabled and reads `idleText`.
    void Refresh(Button& button, Text& label, std::string_view idleText) const;

private:
    Countdown waiting{6.0f};
};

}  // namespace brimblet
