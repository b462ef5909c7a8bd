/*
 * Offers the checkpoint passed to ShowAll while its level is above the round's, and lets the
 * button accept it only with at least 10 coins.
 */
#include "ui/hud/CheckPointUI.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "hero/BigBridge.h"
#include "objects/checkpoint/CheckPoint.h"
#include "progress/Archive.h"

namespace brimblet {
namespace {

constexpr int kCoinsNeeded = 10;
constexpr float kDarkness = 0.5f;

}  // namespace

void CheckPointUI::ShowAll(CheckPoint& offered) {
    sender = offered;
    if (OffersHigherLevel()) Show();
    checkPointButton->SetInteractable(Archive::Coin() >= kCoinsNeeded);
}

void CheckPointUI::CheckPointButtonClick() {
    // Checked again, since coins and level may have changed after the drawer opened.
    if (Archive::Coin() < kCoinsNeeded || !OffersHigherLevel()) return;
    sender->SetCheckPointToThis();
    checkPointButton->SetInteractable(false);
    HideAll();
}

void CheckPointUI::OnFrame() {
    // The base goes first, so the background follows this frame's ratio and active state.
    DrawerUIBase::OnFrame();
    BGImage->SetColor(Color::Black().WithAlpha(ratio() * kDarkness));
    BGImage->Object().SetActive(checkPointUIRoot->Object().ActiveSelf());
}

bool CheckPointUI::OffersHigherLevel() const {
    // An equal level does not count, nor does having no checkpoint yet.
    return sender && sender->Level() > BigBridge::Value::CheckPointLevel();
}

}  // namespace brimblet
