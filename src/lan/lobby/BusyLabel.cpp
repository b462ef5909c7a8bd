#include "lan/lobby/BusyLabel.h"

#include <cmath>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace brimblet {
namespace {

std::string_view Dots() {
    constexpr std::string_view kAll = "...";
    constexpr float kCycle = 0.6f;
    // A hair over a third, so that rounding never asks for a fourth dot.
    constexpr float kEach = 0.2001f;
    return kAll.substr(0, 1 + static_cast<std::size_t>(std::fmod(Clock::Now(), kCycle) / kEach));
}

}  // namespace

void BusyLabel::Refresh(Button& button, Text& label, std::string_view idleText) const {
    const bool idle = waiting.IsCountdownOver();
    button.SetInteractable(idle);
    label.SetText(idle ? idleText : Dots());
}

}  // namespace brimblet
