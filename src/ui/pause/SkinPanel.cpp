/*
 * Sells gift boxes and shows the page that the derived panels share. BuySkin records the purchase
 * in the archive, then has the derived class put the skin on and the gift box scene reveal it.
 * OnLateFrame rebuilds the purchase bar from the archive, so a purchase never updates the bar
 * itself. It uses the image fetched in OnWake, so an override of OnWake must call this one.
 */
#include "ui/pause/SkinPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "progress/Archive.h"
#include "progress/Counting.h"
#include "progress/LocalText.h"
#include "services/GameExit.h"
#include "services/SDKLinker.h"
#include "ui/Toast.h"
#include "ui/gift/GiftBoxScene.h"
#include "ui/pause/PauseTabRoot.h"
#include "ui/pause/SkinTabRoot.h"
#include "utility/ComponentsPackage.h"

namespace brimblet {
namespace {

using SDKLinker::SocialLinker;

// Finds the locked skin that has `rank` locked ones before it. With only skins 0 and 2 unlocked,
// rank 1 skips 0, is used up on 1, skips 2 and stops at 3. Unlocked skins do not use up the rank,
// which must be lower than the number of locked skins.
int LockedSkinOfRank(int rank) {
    int skin = 0;
    while (Archive::SkinUnlock().at(skin) || rank-- > 0) ++skin;
    return skin;
}

}  // namespace

int SkinPanel::GiftPrice() {
    // The first box costs 50 and the third 160; from six bought boxes on, the index stays at the
    // last price, 500.
    return SkinPrice[std::min<std::size_t>(Archive::SkinCoinUnlockCount(), SkinPrice.size() - 1)];
}

int SkinPanel::SkinCount() const {
    return heroSkinTabRoot->GetUnitCount();
}

int SkinPanel::LockedSkinCount() const {
    const auto first = Archive::SkinUnlock().begin();
    // Counts only as many flags as the list has cells, so the archive must hold at least that
    // many.
    return static_cast<int>(std::count(first, first + SkinCount(), false));
}

void SkinPanel::BuySkin() {
    BigBridge::Audio::ButtonClick();
    const int locked = LockedSkinCount();
    if (locked == 0) {
        Log::Info("error : all skin has unlock.");
        return;
    }
    if (Archive::Coin() < GiftPrice()) return;

    // Paid before the count goes up, because the price depends on it: afterwards the first box
    // would cost 100 instead of 50.
    Archive::SetCoin(Archive::Coin() - GiftPrice());
    const int won = LockedSkinOfRank(Random::Int(0, locked));
    Archive::SkinUnlock()[won] = true;
    Archive::SetSkinCoinUnlockCount(CountUp(Archive::SkinCoinUnlockCount()));
    // Saved once the coins, the skin and the count agree, before anything is shown.
    Archive::JsonSave();

    heroSkinTabRoot->SkinUnlockEffectPlay(won).SetFocus(won);
    ChangeFace(won);
    GiftBoxScene::Ins->Show(won);
}

void SkinPanel::UnlockContent() {
    redPoint->SetActive(true);
    pauseTabRoot->ShowSceneRedPoint();
}

void SkinPanel::ExitToMenu() {
    GameExit::ToMenu();
}

void SkinPanel::ShowLeaderBoard() {
    BigBridge::Audio::ButtonClick();
    SocialLinker::ShowLeaderboard();
}

void SkinPanel::ShowAchievementBoard() {
    BigBridge::Audio::ButtonClick();
    SocialLinker::ShowAchievementUI();
}

void SkinPanel::LoginAndLogout() {
    if (!SocialLinker::HasAuthed()) return SocialLinker::Login();
    SocialLinker::Logout();
    Toast::Ins->Show("已登出");
}

void SkinPanel::OnWake() {
    // The list may not have woken yet, so it is registered from here.
    heroSkinTabRoot->LinkIns();
    mGiftBuyImage = giftBuyButton->Object().Get<Image>();
}

void SkinPanel::ShowPage() {
    root->SetActive(true);
    pauseTabRoot->SetRunningTab(PauseTabRoot::kHeroTab);
    // SetRunningTab returns early if the hero tab is already active, so without this a reopened
    // panel would stay where it was last scrolled.
    heroSkinTabRoot->SetFocus(Archive::HeroSkin());
    redPoint->SetActive(false);
    pauseCoinShow->SetActive(true);
}

void SkinPanel::HidePage() {
    root->SetActive(false);
    pauseCoinShow->SetActive(false);
}

void SkinPanel::OnStart() {
    const auto components = ComponentsPackage::CreateComponentsPackage(Object());
    ComponentsPackage& layout = components->child["Root"].child["BottomButtonLayout"];
    for (const char* name : {"Leaderboard Button", "Achievement Button", "Google Login & Logout"}) {
        layout.child[name].Object().SetActive(false);
    }
}

// Late, so that the bar is right in the very frame in which the cover opens the panel.
void SkinPanel::OnLateFrame() {
    if (!root->ActiveSelf()) return;
    giftRoot->SetActive(LockedSkinCount() > 0 && heroSkinTabRoot->IsLive());
    randomSkinText->SetText(LocalText::Ins().HeroSkinUnlockDescription);
    giftPriceText->SetText(std::to_string(GiftPrice()));
    const bool affordable = Archive::Coin() >= GiftPrice();
    giftBuyButton->SetInteractable(affordable);
    mGiftBuyImage->SetColor(giftBuyButtonColor[affordable ? 1 : 0]);
}

}  // namespace brimblet
