#pragma once

#include "engine/core/Math.h"

/// The game speaks the engine's vocabulary without a prefix.
namespace brimblet {
using namespace engine;
}  // namespace brimblet
