#pragma once

#include <optional>
#include <string>

#include "engine/platform/Input.h"

struct SDL_Window;

namespace engine {

/// The key with a name such as "Left", "Space" or "M"; nothing if no keyboard has such a key.
std::optional<Key> KeyFromName(const std::string& name);

/// Hands the desktop's pending events to `Input` and `Device`.
void DispatchWindowEvents(SDL_Window* window);

}  // namespace engine
