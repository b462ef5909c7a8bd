#pragma once

#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "progress/LocalText.h"
#include "progress/QuestManager.h"
#include "support/PlayTest.h"
#include "ui/UIStack.h"
#include "ui/gift/GiftBoxScene.h"
#include "ui/pause/PauseQuestSettingUI.h"
#include "ui/pause/SkinTabRoot.h"
#include "ui/quests/QuestUI.h"

namespace brimblet::test {

/// The panels of "Game", over an empty shaft in which nothing pays coins or kills.
class PanelsTest : public PlayTest {
protected:
    PanelsTest() { Boot(); }

    /// Each as it is saved: "type.count.claimed".
    static void SetQuests(const std::array<const char*, 3>& saved) {
        for (std::size_t i = 0; i < saved.size(); ++i) QuestManager::questArray[i] = *Quest::Parse(saved[i]);
        QuestManager::SaveQuest();
    }

    /// Long enough for the cover to pass and for a list to come to rest.
    static void Settle() { StepSeconds(0.8f); }
    static void TapAndSettle(std::string_view button) {
        TapButton(button);
        Settle();
    }
    static void Back() {
        Press(Key::Escape);
        Settle();
    }
    static void Pause() { TapAndSettle("Pause Button"); }
    static void OpenQuests() { TapAndSettle("Quest Bars"); }

    static PauseQuestSettingUI& PausePanel() { return *PauseQuestSettingUI::Ins; }
    static bool QuestsShow() { return QuestUI::Ins->newQuestAnimRootObject->IsActive(); }
    static bool GiftShows() { return GiftBoxScene::Ins->Object().IsActive(); }
    static const std::string& LabelOf(std::string_view button) {
        return FindButton(button).Object().FindChild("Text")->Get<Text>()->GetText();
    }

    static SkinTabRoot& ShownList() { return *FindButton("Use Button").Object().GetInParents<SkinTabRoot>(); }
    /// Taps the focused cell's neighbour until `index` has the focus.
    static void ScrollTo(int index) {
        for (int at = ShownList().FocusIndex(); at != index;) {
            at += index > at ? 1 : -1;
            TapAndSettle("Slot " + std::to_string(at));
        }
        ASSERT_EQ(ShownList().FocusIndex(), index);
    }

    static void OpenGiftBox() {
        Settle();
        Tap({320, 560});
        StepSeconds(2.2f);
    }
};

}  // namespace brimblet::test
