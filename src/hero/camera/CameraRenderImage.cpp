/*
 * Sets up the main camera's effect and, at a low-pixel level, makes it draw into a small texture
 * that a second camera shows. RefreshLowPixelMode turns the saved level into a ratio;
 * SetLowPixelMode sizes the texture by it, hands it to both cameras and switches the second one.
 * The ink's width depends on the same level and is set along with it.
 */
#include "hero/camera/CameraRenderImage.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "hero/camera/FinalCamera.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

constexpr float kReferenceHeight = 1136.0f;
/// In pixels, on a screen of the reference height.
constexpr float kInkWidth = 2.5f;
constexpr float kThinnestInk = 0.5f;

float HeightRatio() {
    return Screen::Size().y / kReferenceHeight;
}

float PixelRatio() {
    return CameraRenderImage::pixelRatioArray.at(static_cast<std::size_t>(Archive::LowPixelMode()));
}

}  // namespace

void CameraRenderImage::OnStart() {
    Camera& camera = *mCamera();
    camera.offersDepthNormals = true;
    camera.look = material;
    camera.screenEffect = material;
    RefreshLowPixelMode();
}

void CameraRenderImage::OnFrame() {
    static const Property kSuperRatio("_SuperRatio");
    material->SetFloat(kSuperRatio, superModeRatio);
}

void CameraRenderImage::RefreshLowPixelMode() {
    const int level = Archive::LowPixelMode();
    // Level 1 halves the screen whatever its size. Higher levels also scale with screens taller
    // than 1136: at 2272, level 2 gives 2 * 0.25 = 0.5.
    SetLowPixelMode(level != 0, level == 1 ? PixelRatio() : std::max(HeightRatio(), 1.0f) * PixelRatio());
}

void CameraRenderImage::SetLowPixelMode(bool on, float ratio) {
    RelinkTexture();
    material->SetFloat("_LinePower", 1.0f).SetFloat("_DepthCheckRatio", 1.0f);
    const glm::ivec2 size(Screen::Size() * ratio);
    const auto lowPixelRenderTexture =
        on ? std::make_shared<RenderTexture>(size.x, size.y, Filter::Point) : nullptr;
    // With the mode off both cameras get null, which GetScreenShoot takes as the sign to capture
    // from this camera.
    mCamera()->target = lowPixelRenderTexture;
    LowPixelCamera().SetInputTexture(lowPixelRenderTexture);
    lowPixelModeCamera->SetActive(on);
}

void CameraRenderImage::RelinkTexture() {
    // The minimum applies before the height ratio: at 0.125, 2.5 shrinks to 0.3125 and is raised
    // to 0.5.
    material->SetFloat("_Pounds", HeightRatio() * std::max(kThinnestInk, kInkWidth * PixelRatio()));
}

TexturePtr CameraRenderImage::GetScreenShoot(int width, int height) {
    if (!mCamera()->target) return mCamera()->Capture(width, height);
    // The small picture is out of date if frames were skipped, and blank if the level has just changed.
    mCamera()->Render();
    return LowPixelCamera().GetScreenShoot(width, height);
}

FinalCamera& CameraRenderImage::LowPixelCamera() const {
    return *lowPixelModeCamera->Get<FinalCamera>();
}

}  // namespace brimblet
