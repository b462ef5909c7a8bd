/*
 * Recolours one material every frame from the live sky, so that buttons follow a change of style
 * without being told of it.
 */
#include "content/look/ControlTint.h"

#include "content/look/Materials.h"

namespace brimblet::content {

void ControlTint::OnLateFrame() {
    constexpr float kDarkSkyBelow = 0.55f;
    static const Property kSky("_SkyBottom"), kPanel("_Panel"), kText("_PanelText"), kHighlight("_Highlight");
    static const Property kMark("_Navy"), kFace("_Cream"), kPressedFace("_Mint");
    static const Material& style = *materials::MainCamera();

    const Color sky = style.GetColor(kSky);
    // Plain mean of the channels: a sky of (0.6, 0.5, 0.4) gives 0.5 and counts as dark.
    const bool dark = (sky.r + sky.g + sky.b) / 3.0f < kDarkSkyBelow;
    const Color face = style.GetColor(dark ? kPanel : kText);
    material->SetColor(kFace, face)
        .SetColor(kMark, style.GetColor(dark ? kText : kPanel))
        .SetColor(kPressedFace, Mix(face, style.GetColor(kHighlight), dark ? 0.5f : 1.0f));
}

}  // namespace brimblet::content
