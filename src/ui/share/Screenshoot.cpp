/*
 * Renders one picture on demand from objects that are switched on just for that moment.
 * GetSharePicture activates them, fills in the view, face and level, lets its own camera capture
 * the result and switches them off again.
 */
#include "ui/share/Screenshoot.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "hero/GameProcess.h"
#include "hero/camera/CameraRenderImage.h"
#include "progress/HeroSkinSpriteResources.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet {

TexturePtr Screenshoot::GetSharePicture() {
    SetComposing(true);
    rawImage->SetTexture(CameraRenderImage::Ins->GetScreenShoot(Screen::Width(), Screen::Height()));
    const auto& [face, eye] = faceImage;
    face->SetSprite(SkinTabRoot::Ins->GetFaceSprite(Archive::HeroSkin()));
    eye->SetSprite(HeroSkinSpriteResources::EyeOf(Archive::HeroSkin()));
    // A skin without an eye sprite has its eye image turned off for the capture.
    eye->SetEnabled(eye->GetSprite() != nullptr);
    ShowLevel(GameProcess::Ins->HeroLevel());

    TexturePtr picture = screenShootCamera->Capture(kWidth, kHeight);
    // The view's texture has to stay set until the capture is done; afterwards the image need not
    // hold on to it.
    rawImage->SetTexture(nullptr);
    SetComposing(false);
    return picture;
}

void Screenshoot::OnWake() {
    Ins = this;
    Object().SetActive(false);
}

void Screenshoot::SetComposing(bool composing) {
    Object().SetActive(composing);
    screenShootCamera->Object().SetActive(composing);
}

void Screenshoot::ShowLevel(int level) {
    constexpr int kHighestShown = 9999;
    auto rest = static_cast<std::size_t>(std::clamp(level, 0, kHighestShown));
    // Fills from the last digit: with four images, 57 gives 7, then 5, then two leading zeros. A
    // level of 12345 has been cut to 9999 above.
    for (auto digit = levelImage.rbegin(); digit != levelImage.rend(); ++digit) {
        (*digit)->SetSprite(numberSprite[rest % numberSprite.size()]);
        rest /= numberSprite.size();
    }
}

}  // namespace brimblet
