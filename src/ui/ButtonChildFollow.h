#pragma once

#include <optional>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Moves a button's label or icon down while the button is held, so that it seems pressed.
class ButtonChildFollow final : public QyvBehaviour {
public:
    float delta = 0.0f;
    /// Optional: nothing moves while it is disabled.
    Handle<Button> targetButton;

    void OnButtonDown() { Sink(delta); }
    void OnButtonUp() { Sink(0.0f); }

private:
    void OnStart() override;
    void Sink(float depth);

    /// Empty until it has started: a button may be pressed in the very frame in which it appears.
    std::optional<Vec2> originallocalPosition;
};

}  // namespace brimblet
