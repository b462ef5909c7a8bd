#pragma once

#include <span>
#include <string>
#include <vector>

#include "progress/Quest.h"

namespace brimblet {

/// The three daily quests. Every event saves them at once.
class QuestManager {
public:
    /// Empty before the first `Init`, and replaced by each: refer to a quest by its index.
    static inline std::vector<Quest> questArray;

    /// Rebuilds the quests from their saved texts. On a new day the claimed and the untouched ones are
    /// replaced; then the set is topped up with a big quest and a share quest where there is room.
    static void Init(std::span<const std::string> archive);
    /// The day of the year is not that of the last `Init`.
    static bool IsNewDay();

    static void OnComplateLevel() { Raise(&Quest::OnComplateLevel); }
    static void OnKillMonster() { Raise(&Quest::OnKillMonster); }
    static void OnKillAllMonsterOfLevel() { Raise(&Quest::OnKillAllMonsterOfLevel); }
    static void OnShare() { Raise(&Quest::OnShare); }
    static void OnComplateLevelWithNoDeath() { Raise(&Quest::OnComplateLevelWithNoDeath); }
    static void OnADVideoReward() { Raise(&Quest::OnADVideoReward); }

    static void SaveQuest();
    static void OnLanguageChange();

private:
    static void Raise(void (Quest::*event)());
};

}  // namespace brimblet
