#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a border around the letters of its object's text.
class TextOutline final : public Component {
public:
    Color color = Color::Black();
    float width = 2.0f;
};

}  // namespace engine
