#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a copy of its object's text behind it.
class TextShadow final : public Component {
public:
    Color color = Color::Black().WithAlpha(0.5f);
    Vec2 offset{0.0f, -2.0f};
};

}  // namespace engine
