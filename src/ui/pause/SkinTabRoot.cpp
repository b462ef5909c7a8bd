/*
 * Turns a scroll position into a focused entry, and a choice of that entry into a change of skin
 * or style. OnFrame derives the index from the scroll view, and PositionOf does the reverse;
 * SetFocus and ScrollTo only move the view, so FocusIndex follows at the next OnFrame. OnWake
 * collects the cells' images, which must happen before a lock look can be changed.
 */
#include "ui/pause/SkinTabRoot.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "hero/BigBridge.h"
#include "hero/Hero.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "progress/Archive.h"
#include "ui/UIStack.h"
#include "ui/pause/ScrollUnit.h"
#include "ui/pause/SkinImage.h"

namespace brimblet {

void SkinTabRoot::LinkIns() {
    // The list of art styles must not take the place of the hero list in `Ins`.
    if (!isScene) Ins = this;
}

std::shared_ptr<Sprite> SkinTabRoot::GetFaceSprite(int index) const {
    return unitArray.at(index)->mImage()->GetSprite();
}

int SkinTabRoot::IndexInUse() const {
    return isScene ? Archive::ArtStyle() : Archive::HeroSkin();
}

SkinTabRoot& SkinTabRoot::SetFocus(int index) {
    mScrollRect()->SetNormalizedPosition(PositionOf(index));
    return *this;
}

void SkinTabRoot::ScrollTo(int index) {
    mScrollRect()->GlideTo(PositionOf(index));
}

SkinTabRoot& SkinTabRoot::SetAllUnitUnlockState(const std::vector<bool>& array) {
    // The array may be longer than the list, but a shorter one makes `at` throw.
    for (std::size_t i = 0; i < unitSkinImageArray.size(); ++i)
        unitSkinImageArray[i]->SetUnlockState(array.at(i));
    return *this;
}

SkinTabRoot& SkinTabRoot::SkinUnlockEffectPlay(int index) {
    unitSkinImageArray.at(index)->SetUnlockState(true);
    return *this;
}

void SkinTabRoot::UnlockSkin() {
    BigBridge::Audio::ButtonClick();
    // Nothing is unlocked here: a locked entry gets the click sound and no more.
    if (Archive::SkinUnlock().at(mFocusIndex)) UseSkin(mFocusIndex);
}

void SkinTabRoot::UnlockScene() {
    BigBridge::Audio::ButtonClick();
    if (Archive::SceneUnlock().at(mFocusIndex)) UseScene(mFocusIndex);
}

void SkinTabRoot::BackOnUseSkinOrScene() {
    // Pop hands back the entry's callback and the second pair of parentheses runs it, so the
    // panel's entry must be on top.
    UIStack::Ins->Pop()();
}

void SkinTabRoot::OnWake() {
    LinkIns();
    for (const auto& unit : unitArray) unitSkinImageArray.emplace_back(unit->Object().Get<SkinImage>());
    SetAllUnitUnlockState(Unlocks());
}

void SkinTabRoot::OnFrame() {
    const auto last = static_cast<float>(GetUnitCount() - 1);
    // With five cells, position 0.6 gives 2.4 and so index 2. The clamp keeps the index valid when
    // the list is pulled past an end.
    mFocusIndex = static_cast<int>(std::lround(Clamp01(mScrollRect()->NormalizedPosition()) * last));
    // The cell drops its focus after each of its own frames, so it is renewed here.
    unitArray[mFocusIndex]->AtFocus();

    if (IndexInUse() == lastSkin) return;
    // Before the first pass there is no earlier cell, which -1 stands for.
    if (lastSkin >= 0) unitSkinImageArray[lastSkin]->SetUsing(false);
    lastSkin = IndexInUse();
    unitSkinImageArray.at(lastSkin)->SetUsing(false);
}

void SkinTabRoot::UseSkin(int index) {
    Hero::Ins->ChangeSkin(index);
    BackOnUseSkinOrScene();
}

void SkinTabRoot::UseScene(int index) {
    ColorStyleSwitcher::Ins->StyleChange(index, true);
    BackOnUseSkinOrScene();
}

const std::vector<bool>& SkinTabRoot::Unlocks() const {
    return isScene ? Archive::SceneUnlock() : Archive::SkinUnlock();
}

float SkinTabRoot::PositionOf(int index) const {
    // With five cells, index 2 lies at 0.5. The divisor is the count less one, so a list needs at
    // least two cells.
    return static_cast<float>(index) / static_cast<float>(GetUnitCount() - 1);
}

}  // namespace brimblet
