#pragma once

#include <array>

#include "engine/render/Material.h"

namespace engine {

/// A camera's ink and fog, read from its material once a picture.
struct Look {
    /// Fog begins, with a step, at this z of the world. That step is what makes the play plane read.
    static constexpr float kFogFront = 0.5f;
    /// Widths in pixels are given for a picture this tall.
    static constexpr float kReferenceHeight = 1136.0f;

    /// A depth at which a tail of scenery has vertices.
    struct FogStep {
        float z;
        float visibility;
    };

    /// `density` is the target's pixels to one of those in which "_Pounds" is given.
    Look(const Material* material, float targetHeight, float density);
    Look() : Look(nullptr, kReferenceHeight, 1.0f) {}

    /// The target's pixels to one of the reference picture.
    float pixel;
    float inkRadius;
    float inkAlpha;
    float inkGlow;
    float inkWobble;
    /// How far receding lines go from the colour of their face to that of ink.
    float depthInk;
    /// False: the sides of a solid have the colour of its front.
    bool shaded;
    std::array<FogStep, 8> fog{};
};

}  // namespace engine
