#pragma once

#include <array>
#include <vector>

#include "progress/Archive.h"
#include "ui/quests/QuestColors.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A small progress bar that fills along its own y axis.
class MiniBar final : public QyvBehaviour {
public:
    /// Of the filling, when full and when empty.
    static constexpr float kFullLength = 83.1f;
    static constexpr float kEmptyLength = 15.1f;

    /// The filling.
    Handle<RectTransform> childTransform;
    std::vector<Handle<Image>> colorTarget;
    Handle<SceneObject> complateEffectObject;

    MiniBar& SetRatio(float ratio);
    MiniBar& SetColor(Color color);
    MiniBar& SetComplateEffect(bool shown);
};

/// Shows each quest's progress on a bar, and a dot while a reward waits.
class MiniQuest final : public QyvBehaviour {
public:
    std::array<Handle<MiniBar>, Archive::QUEST_COUNT> questBar;
    QuestColors questColor;
    Handle<SceneObject> redPoint;

private:
    void OnFrame() override;
};

}  // namespace brimblet
