/*
 * Slides the quest panel in and out and refreshes its texts while it is visible. Requests set a
 * target ratio and OnFrame moves the current ratio towards it, so a request made halfway turns the
 * slide round. Opening during a pause and buying a gift box are held as flags, which OnFrame
 * retries until the cover and the pause panel allow them. OnStart has to build `cp` before GiftBar
 * can be used.
 */
#include "ui/quests/QuestUI.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "progress/LocalText.h"
#include "progress/QuestManager.h"
#include "ui/GameSceneCoverUI.h"
#include "ui/UIStack.h"
#include "ui/pause/PauseQuestSettingUI.h"
#include "utility/QyvMath.h"

namespace brimblet {

void QuestUI::OpenHide(bool value) {
    // It cannot slide while the game is stopped, and its entry would hide the pause panel's from the back
    // key.
    mWaitsToOpen = value && (PauseQuestSettingUI::Ins->isOpen || GameSceneCoverUI::Ins->IsSlidingIn());
    // Leaves the target and UIStack alone; OnFrame repeats the call until it goes through. A call
    // with false clears the flag and so cancels a waiting opening.
    if (mWaitsToOpen) return;
    newQuestAnimTargetRatio = value ? 1.0f : 0.0f;
    if (value) {
        UIStack::Ins->Push({*this, &QuestUI::PopHide});
    } else {
        UIStack::Ins->PurePop();
    }
}

void QuestUI::OpenHide() {
    BigBridge::Audio::ButtonClick();
    OpenHide(newQuestAnimTargetRatio != 1.0f);
}

void QuestUI::HideForUI() {
    BigBridge::Audio::ButtonClick();
    OpenHide(false);
}

QuestUI& QuestUI::PlayNewQusetAnim() {
    newQuestAnimRatio = 0.0f;
    newQuestAnimTargetRatio = 1.0f;
    return *this;
}

void QuestUI::UnlockSkinProcessStart() {
    _unlockProcess = true;
    PauseQuestSettingUI::Ins->Open();
}

void QuestUI::OnLanguageChange() {
    GiftBar().child["Bottom"].child["Text"].mText()->SetText(LocalText::Ins().HeroSkinUnlockDescription);
}

void QuestUI::OnStart() {
    cp = ComponentsPackage::CreateComponentsPackage(Object());
    // Read before ShowGiftBar first runs, which may overwrite the image with the disabled colour.
    startGiftButtonColor = GiftBar().child["Buy Button"].mImage()->GetColor();
    LocalText::Ins().onSetLanguage.Connect(*this, &QuestUI::OnLanguageChange);
    OnLanguageChange();
    ShowGiftBar();
}

void QuestUI::OnFrame() {
    const bool inTutorial = Hero::Ins->IsInTutorial();
    miniBarRoot->SetActive(!inTutorial);
    if (inTutorial) PopHide();

    Slide();
    if (newQuestAnimRootObject->ActiveSelf()) {
        ShowQuests();
        ShowGiftBar();
    }
    if (QuestManager::IsNewDay()) {
        Archive::Save();
        QuestManager::Init(Archive::QuestArray());
        OpenHide(true);
    }
    // After an opening that went through, the flag is false, so a new day does not push two
    // entries in one frame.
    if (mWaitsToOpen) OpenHide(true);
    if (_unlockProcess) BuyOncePaused();
}

void QuestUI::Slide() {
    constexpr float kSpeed = 5.0f;
    constexpr float kEase = 0.7f;
    newQuestAnimRatio =
        QyvMath::DeltaPlus(newQuestAnimRatio, newQuestAnimTargetRatio, kSpeed * Clock::Delta());
    // Runs from minus the full width at ratio 0 to 0 at ratio 1. At 0.5 it is 0.5^0.7 - 1 = -0.38
    // widths, so the panel comes in fast and settles slowly.
    const float x = mRectTransform()->Width() * (std::pow(newQuestAnimRatio, kEase) - 1.0f);
    Transform& sliding = newQuestAnimBottomRectTransform->Object().GetTransform();
    if (x != sliding.LocalPosition().x) sliding.SetLocalPosition({x, sliding.LocalPosition().y, 0.0f});
    newQuestAnimRootObject->SetActive(newQuestAnimRatio > 0.0f || newQuestAnimTargetRatio > 0.0f);
}

void QuestUI::ShowQuests() {
    constexpr float kInSightAbove = 0.1f;
    questTitleText->SetText(LocalText::Ins().QuestTitle);
    // At 0.1 about a fifth of the panel is in sight already, as 0.1^0.7 is about 0.2.
    if (newQuestAnimRatio <= kInSightAbove) return;
    for (std::size_t i = 0; i < questTextArray.size(); ++i) {
        const Quest& quest = QuestManager::questArray.at(i);
        const bool shares = quest.Type() == QuestDescriptionLib::kShareType;
        questTextArray[i]->SetEnabled(!shares);
        questTextArray[i]->SetText(quest.QuestText());
        shareButtonArr[i]->SetActive(shares);
        if (shares) shareButtonText[i]->SetText(quest.QuestText());
        // ColorOf groups the types, counted from 1, in runs of kSizes: types 1 to kSizes take the
        // first colour, the next run the second.
        colorBarArr[i]->SetColor(ColorOf(quest, colorArr));
    }
}

void QuestUI::ShowGiftBar() {
    constexpr Color kDisabled{0.6f, 0.6f, 0.6f, 0.6f};
    ComponentsPackage& bar = GiftBar();
    bar.Object().SetActive(PauseQuestSettingUI::Ins->LockedSkinCount() > 0);

    ComponentsPackage& buy = bar.child["Buy Button"];
    const bool affordable = Archive::Coin() >= SkinPanel::GiftPrice();
    buy.mButton()->SetInteractable(affordable);
    buy.mImage()->SetColor(affordable ? startGiftButtonColor : kDisabled);
    buy.child["Text"].mText()->SetText(std::to_string(SkinPanel::GiftPrice()));
}

void QuestUI::BuyOncePaused() {
    // Until the cover has run its action, the opening may yet be turned into a closing.
    if (GameSceneCoverUI::Ins->IsSlidingIn()) return;
    // Cleared even when the panel has been closed meanwhile, so the purchase is dropped and does
    // not happen at a later pause.
    _unlockProcess = false;
    if (PauseQuestSettingUI::Ins->isOpen) PauseQuestSettingUI::Ins->BuySkin();
}

ComponentsPackage& QuestUI::GiftBar() {
    return cp->child["Quest"].child["Bottom"].child["giftBoxBar"];
}

}  // namespace brimblet
