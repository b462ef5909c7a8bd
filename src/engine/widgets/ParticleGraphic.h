#pragma once

#include "engine/widgets/Graphic.h"

namespace engine {

class ParticleRenderer;

/// Shows the particles of its object, which must be added first, in their place among the widgets.
class ParticleGraphic final : public Graphic {
public:
    /// Canvas units to one of the particles' units.
    float scale = 100.0f;

    void Draw(Overlay& overlay, Color tint) override;

private:
    void OnAdded() override;

    Handle<ParticleRenderer> mParticles;
};

}  // namespace engine
