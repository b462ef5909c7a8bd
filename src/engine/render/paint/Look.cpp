/*
 * Turns a material's properties into the ink widths and fog steps of one picture, with defaults
 * where the material is missing or leaves a property unset.
 */
#include "engine/render/paint/Look.h"

namespace engine {

Look::Look(const Material* material, float targetHeight, float density)
    : pixel(targetHeight / kReferenceHeight) {
    constexpr float kUsualInkWidth = 2.5f;
    constexpr float kStepHalfWidth = 0.03f;
    static const Material kUnset;
    const Material& values = material != nullptr ? *material : kUnset;

    // "_Pounds" follows the density, while the usual width follows the picture's height: 2.5
    // pixels at 1136, 5 at 2272.
    const float width = values.Has("_Pounds") ? values.GetFloat("_Pounds") * density : kUsualInkWidth * pixel;
    inkRadius = 0.5f * width * values.GetFloat("_InkScale", 1.0f);
    inkAlpha = values.GetFloat("_LinePower", 1.0f);
    inkGlow = values.GetFloat("_InkGlow");
    inkWobble = values.GetFloat("_InkWobble");
    depthInk = values.GetFloat("_DepthInk", 0.3f) * values.GetFloat("_DepthCheckRatio", 1.0f);
    shaded = values.GetFloat("_Shading", 1.0f) > 0.0f;

    const Vec4 shape = values.GetVector("_Fog", {0.36f, 11.0f, 2.0f, 0.0f});
    const float first = kFogFront + kStepHalfWidth;
    fog[0] = {kFogFront - kStepHalfWidth, 1.0f};
    for (std::size_t step = 1; step < fog.size(); ++step) {
        // Closer together in front, where a step covers more of the picture.
        const float even = static_cast<float>(step - 1) / static_cast<float>(fog.size() - 2);
        const float share = even * (1.0f + even) * 0.5f;
        // With the defaults, step 1 is at z 0.53 with visibility 0.64, step 4 has share 0.375, so
        // z 4.46 and visibility 0.25, and the last is at z 11 with 0.
        fog[step] = {first + (shape.y - first) * share, (1.0f - shape.x) * std::pow(1.0f - share, shape.z)};
    }
}

}  // namespace engine
