/*
 * Shows a freshly composed picture over a darkened background and passes it to the host. The
 * background's alpha and the picture's height each have a target that OnFrame approaches.
 * ShareTexture uses the picture that Show stored, so Show has to come first.
 */
#include "ui/share/ShareTextureUI.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/Image.h"
#include "hero/BigBridge.h"
#include "progress/QuestManager.h"
#include "services/SDKLinker.h"
#include "ui/UIStack.h"
#include "ui/share/Screenshoot.h"
#include "utility/QyvMath.h"

namespace brimblet {

void ShareTextureUI::Show() {
    constexpr float kDarkness = 0.8f;
    textureForShare = Screenshoot::Ins->GetSharePicture();
    pictureForShare->SetTexture(textureForShare);
    BigBridge::Audio::ButtonClick();
    // Undoes an earlier ShareHide, which leaves the position and its target at 1 and would close
    // the new picture at once.
    bgColorAlpha = rootPosition = rootPositionTarget = 0.0f;
    bgColorAlphaTarget = kDarkness;
    pictiureRoot->SetActive(true);
    UIStack::Ins->Push({*this, &ShareTextureUI::_hide});
}

void ShareTextureUI::Hide() {
    // After the back key's close the target is already 0, and a further PurePop could take off
    // another screen's entry.
    if (bgColorAlphaTarget == 0.0f) return;
    _hide();
    UIStack::Ins->PurePop();
}

void ShareTextureUI::_hide() {
    bgColorAlphaTarget = 0.0f;
    pictiureRoot->SetActive(false);
}

void ShareTextureUI::ShareTexture() {
    BigBridge::Audio::ButtonClick();
    SDKLinker::ShareLinker::ShareTexture(*textureForShare);
    QuestManager::OnShare();
}

void ShareTextureUI::OnFrame() {
    constexpr float kSpeed = 3.0f;
    constexpr float kEase = 1.5f;
    const float step = kSpeed * Clock::Delta();
    bgColorAlpha = QyvMath::DeltaPlus(bgColorAlpha, bgColorAlphaTarget, step);
    backgroundImage->SetAlpha(bgColorAlpha);
    backgroundImage->Object().SetActive(bgColorAlpha > 0.0f || bgColorAlphaTarget > 0.0f);
    if (!pictiureRoot->ActiveSelf()) return;

    rootPosition = QyvMath::DeltaPlus(rootPosition, rootPositionTarget, step);
    // Halfway, the offset is 0.5^1.5 = 0.35 screen heights, so the picture starts slowly and
    // speeds up.
    pictiureRoot->GetTransform().SetLocalPosition(
        {0.0f, Screen::Size().y * std::pow(rootPosition, kEase), 0.0f});
    if (rootPosition >= 1.0f) Hide();
}

}  // namespace brimblet
