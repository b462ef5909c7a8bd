#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// Stacks its active children from the top of its rectangle down, centred and in sibling order, late in every
/// frame. They keep their sizes.
class VerticalLayout final : public Behaviour {
public:
    /// Above the first child.
    float padding = 0.0f;
    float spacing = 0.0f;

    void Arrange();

private:
    void OnStart() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

}  // namespace engine
