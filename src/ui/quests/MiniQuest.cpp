/*
 * Draws the progress of quests as bars and lights a dot while one of them has a reward to claim.
 * OnFrame reads the quests afresh each time and chains the bar's setters. Bars and quests are
 * matched by index, so there must be at least as many quests as bars.
 */
#include "ui/quests/MiniQuest.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "progress/QuestManager.h"

namespace brimblet {

MiniBar& MiniBar::SetRatio(float ratio) {
    // Ratio 0 leaves kEmptyLength and ratio 1 the full length, so an empty bar keeps its minimum.
    const float missing = (kFullLength - kEmptyLength) * (1.0f - ratio);
    if (childTransform->Height() == kFullLength - missing) return *this;
    Transform& filling = childTransform->SetHeight(kFullLength - missing).Object().GetTransform();
    // With the pivot in the middle, a bar shrinks at both ends; moving it by half the loss, -10
    // for 20 missing, holds the lower end in place.
    filling.SetLocalPosition({filling.LocalPosition().x, missing * -0.5f, 0.0f});
    return *this;
}

MiniBar& MiniBar::SetColor(Color color) {
    // The images are coloured together, so the first speaks for the rest; there must be at least
    // one.
    if (colorTarget.front()->GetColor() == color) return *this;
    for (const auto& image : colorTarget) image->SetColor(color);
    return *this;
}

MiniBar& MiniBar::SetComplateEffect(bool shown) {
    complateEffectObject->SetActive(shown);
    return *this;
}

void MiniQuest::OnFrame() {
    bool hasPrice = false;
    for (std::size_t i = 0; i < questBar.size(); ++i) {
        const Quest& quest = QuestManager::questArray.at(i);
        const bool claimable = quest.IsComplate() && !quest.HasReceive();
        // A finished quest is drawn full whatever its count, so a count beyond the target cannot
        // stretch the bar.
        const float ratio = quest.IsComplate() ? 1.0f
                                               : static_cast<float>(quest.CurrentCount()) /
                                                     static_cast<float>(quest.TargetCount());
        questBar[i]->SetRatio(ratio).SetColor(ColorOf(quest, questColor)).SetComplateEffect(claimable);
        hasPrice = hasPrice || claimable;
    }
    redPoint->SetActive(hasPrice);
}

}  // namespace brimblet
