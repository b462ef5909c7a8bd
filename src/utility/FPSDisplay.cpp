#include "utility/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/widgets/Text.h"

namespace brimblet {

void FPSDisplay::AddFrame(float frameTime) {
    constexpr float kSmoothing = 0.1f;
    deltaTime += (frameTime - deltaTime) * kSmoothing;
    if (deltaTime > 0.0f) text->SetText(fmt::format("{:.1f}", 1.0f / deltaTime));
}

}  // namespace brimblet
