#pragma once

#include <array>

#include "progress/Archive.h"
#include "ui/quests/QuestColors.h"
#include "utility/ComponentsPackage.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The side panel with the day's quests and a gift-box bar, which is its child "Quest/Bottom/giftBoxBar". It
/// slides by the width of its own rectangle, and draws new quests when the day changes.
class QuestUI final : public QyvBehaviour {
public:
    template <class T>
    using PerQuest = std::array<Handle<T>, Archive::QUEST_COUNT>;

    static inline Handle<QuestUI> Ins;

    Handle<SceneObject> newQuestAnimRootObject;
    /// The part that slides.
    Handle<RectTransform> newQuestAnimBottomRectTransform;
    Handle<Text> questTitleText;
    PerQuest<Text> questTextArray;
    /// Shown in place of the text for the share quest.
    PerQuest<SceneObject> shareButtonArr;
    PerQuest<Text> shareButtonText;
    PerQuest<Image> colorBarArr;
    QuestColors colorArr;
    Handle<SceneObject> miniBarRoot;

    /// Slides in and pushes an entry for the back key, or slides out and takes one off. During a pause,
    /// sliding in waits for its end.
    void OpenHide(bool value);
    /// The toggle's click.
    void OpenHide();
    void HideForUI();
    /// The back key's close.
    void PopHide() { newQuestAnimTargetRatio = 0.0f; }
    QuestUI& PlayNewQusetAnim();

    /// Opens the pause panel and buys a gift box there, unless the panel is closed first.
    void UnlockSkinProcessStart();
    void OnLanguageChange();

private:
    void OnWake() override { Ins = this; }
    void OnStart() override;
    void OnFrame() override;

    void Slide();
    void ShowQuests();
    void ShowGiftBar();
    void BuyOncePaused();
    ComponentsPackage& GiftBar();

    std::unique_ptr<ComponentsPackage> cp;
    Color startGiftButtonColor;
    bool _unlockProcess = false;
    bool mWaitsToOpen = false;
    float newQuestAnimRatio = 0.0f;
    float newQuestAnimTargetRatio = 0.0f;
};

}  // namespace brimblet
