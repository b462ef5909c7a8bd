#pragma once

#include <array>

#include "progress/Quest.h"
#include "utility/Engine.h"

namespace brimblet {

/// For the quests that climb, defeat monsters, clear floors and share.
using QuestColors = std::array<Color, 4>;

inline Color ColorOf(const Quest& quest, const QuestColors& colors) {
    return colors.at((quest.Type() - 1) / QuestDescriptionLib::kSizes);
}

}  // namespace brimblet
