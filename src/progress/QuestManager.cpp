/*
 * Rebuilds the quest list from saved texts and feeds it game events. Init parses those texts or
 * deals a fresh set, then works in a big quest and a share quest and saves the result. After that
 * an event goes through Raise, which hands it to every quest in turn and saves once at the end,
 * even if no count changed. All of this works on the one static questArray.
 */
#include "progress/QuestManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "services/SDKLinker.h"
#include "utility/OtherTool.h"

namespace brimblet {
namespace {

using SDKLinker::AnalyticsLinker;
using Quests = std::vector<Quest>;

constexpr int kShareType = QuestDescriptionLib::kShareType;
constexpr int kSizes = QuestDescriptionLib::kSizes;
constexpr int kGoals = 3;
/// Only a quest of this price makes way for the share quest.
constexpr int kSmallPrice = 50;

/// Deals the types that count something, in a random order.
class TypeDeck {
public:
    TypeDeck() {
        std::iota(indexArray.begin(), indexArray.end(), 1);
        OtherTool::RandomSequence(indexArray);
    }
    int Draw() { return indexArray[mDrawn++ % indexArray.size()]; }

private:
    std::vector<int> indexArray = std::vector<int>(std::size_t{kGoals} * kSizes);
    std::size_t mDrawn = 0;
};

// The largest size of each goal is a multiple of three: 3, 6 and 9. Type 10 leaves a remainder of
// 1, and type 0 is ruled out first because 0 % 3 is also 0.
bool IsBig(const Quest& quest) {
    return quest.Type() > 0 && quest.Type() % kSizes == 0;
}
bool IsUntouched(const Quest& quest) {
    return quest.CurrentCount() == 0;
}
bool HasBig(const Quests& quests) {
    return std::any_of(quests.begin(), quests.end(), IsBig);
}
// The upper bound is exclusive, so the factor is 1, 2 or 3 and the type 3, 6 or 9.
int RandomBigType() {
    return kSizes * Random::Int(1, kGoals + 1);
}

Quests FirstQuests(std::size_t count) {
    Quests quests(count);
    TypeDeck deck;
    for (Quest& quest : quests) quest.Init(deck.Draw());
    if (!quests.empty() && !HasBig(quests)) {
        Quest& chosen = quests[Random::Int(0, static_cast<int>(count))];
        chosen.Init(RandomBigType());
        Log::Info("take big");
    }
    return quests;
}

/// A text that cannot be read costs that quest alone.
Quests RestoreQuests(std::span<const std::string> archive, bool newDay) {
    Quests quests;
    TypeDeck deck;
    int claimed = 0;
    for (const std::string& text : archive) {
        const auto saved = Quest::Parse(text);
        Quest& quest = quests.emplace_back(saved.value_or(Quest()));
        // Counted before the Init below clears the claimed flag; afterwards the total for the
        // report would be too low.
        if (quest.HasReceive()) ++claimed;
        const bool replaceable = IsUntouched(quest) || (quest.IsComplate() && quest.HasReceive());
        if (!saved || (newDay && replaceable)) quest.Init(deck.Draw());
    }
    if (newDay) AnalyticsLinker::QuestComplateCount(claimed);

    const auto untouched = std::find_if(quests.begin(), quests.end(), IsUntouched);
    if (!HasBig(quests) && untouched != quests.end()) untouched->Init(RandomBigType());
    return quests;
}

void OfferShareQuest(Quests& quests) {
    if (std::any_of(quests.begin(), quests.end(),
                    [](const Quest& each) { return each.Type() == kShareType; }))
        return;
    // A price of 50 belongs to types 1, 4 and 7, so a big quest, priced at 200, is never the one
    // overwritten here.
    const auto small = std::find_if(quests.begin(), quests.end(), [](const Quest& each) {
        return each.Price() == kSmallPrice && IsUntouched(each) && !each.HasReceive();
    });
    if (small != quests.end()) small->Init(kShareType);
}

}  // namespace

void QuestManager::Init(std::span<const std::string> archive) {
    // Has to be read before SetLastQuestFlushTime below, which moves the stored day to today.
    const bool newDay = IsNewDay();
    const bool anySaved = std::any_of(archive.begin(), archive.end(),
                                      [](const std::string& text) { return Quest::Parse(text).has_value(); });
    questArray = anySaved ? RestoreQuests(archive, newDay) : FirstQuests(archive.size());
    OfferShareQuest(questArray);

    for (const Quest& quest : questArray) {
        // Runs after both top-ups, so the reports name the final types. On a new day every
        // untouched quest has been replaced, so a count of zero marks one that was dealt just now.
        if (newDay && IsUntouched(quest)) AnalyticsLinker::QuestPutin(quest.Type());
    }
    SaveQuest();
    Archive::SetLastQuestFlushTime(Calendar::Now());

    static bool subscribed = false;
    // The flag outlives the call, so a repeated Init does not connect a second time.
    if (!std::exchange(subscribed, true)) LocalText::Ins().onSetLanguage.Connect(OnLanguageChange);
}

bool QuestManager::IsNewDay() {
    return Calendar::Now().DayOfYear() != Archive::LastQuestFlushTime().DayOfYear();
}

void QuestManager::SaveQuest() {
    Archive::SetQuest(questArray);
}

void QuestManager::OnLanguageChange() {
    for (Quest& quest : questArray) quest.OnLanguageChange();
    QuestDescriptionLib::OnLanguageChange();
}

void QuestManager::Raise(void (Quest::*event)()) {
    for (Quest& quest : questArray) (quest.*event)();
    SaveQuest();
}

}  // namespace brimblet
