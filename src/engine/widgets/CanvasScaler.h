#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Scales the canvas of its object, which must be added first, to a fixed height in units on every screen.
class CanvasScaler final : public Component {
public:
    static constexpr float kReferenceHeight = 1136.0f;

private:
    void OnAdded() override;
};

}  // namespace engine
