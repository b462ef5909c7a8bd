/*
 * Checks how the three daily quests are drawn, kept, replaced, counted and shown. A quest is
 * stored as type, count and claimed flag, so "4.3.False" is type 4 at count 3, not yet claimed.
 * Restore sets the last refresh to today and starts the manager from such texts, so whether the
 * quests are refreshed depends on the calendar that the test has set before it. Results are read
 * from the record as well as from the manager, since each change has to be saved.
 */
#include <set>

#include "engine/core/Random.h"
#include "progress/LocalText.h"
#include "progress/QuestManager.h"
#include "support/RecordTest.h"

namespace brimblet::test {
namespace {

using namespace testing;

class QuestTest : public RecordTest {
protected:
    /// Starts from quests that were last refreshed today.
    static void Restore(const std::vector<std::string>& texts) {
        // Has to come before Init, which compares this date with the calendar.
        Archive::SetLastQuestFlushTime(kToday);
        QuestManager::Init(texts);
    }
};

// If there is a quest for 50, there must be exactly one for 400 beside it. So 200, 400 and 50
// pass, while 200, 200 and 50 do not.
TEST_F(QuestTest, TheFirstSetAlwaysHasABigQuestAndSharesInPlaceOfASmallOne) {
    for (int seed = 0; seed < 100; ++seed) {
        Random::Seed(seed);
        Restore({"empty", "empty", "empty"});
        std::vector<int> prices;
        for (const Quest& quest : QuestManager::questArray) prices.push_back(quest.Price());
        EXPECT_THAT(prices,
                    AllOf(SizeIs(3), Contains(200), AnyOf(Contains(400).Times(1), Not(Contains(50)))));
    }
    // Shows that at least one of the hundred seeds came to the branch that puts in a big quest.
    EXPECT_TRUE(log.Has("take big"));
}

// The flag is read in any case of letters but written back as True or False.
TEST_F(QuestTest, TheSameDayKeepsTheQuestsAndSendsNoEvent) {
    Restore({"3.12.false", "2.8.TRUE", "5.0.False"});
    EXPECT_THAT(Archive::QuestArray(), ElementsAre("3.12.False", "2.8.True", "5.0.False"));
    EXPECT_FALSE(log.Has("LogEvent"));
}

// Type 2 goes because it was claimed. The other two have been begun and not claimed, so their
// progress carries over.
TEST_F(QuestTest, ANewDayReplacesOnlyTheClaimedAndTheUntouched) {
    Calendar::Set(kTomorrow);
    Restore({"2.8.True", "4.3.False", "9.5.False"});
    EXPECT_THAT(Archive::QuestArray(), ElementsAre(EndsWith(".0.False"), "4.3.False", "9.5.False"));
    EXPECT_THAT(log.infos, Contains("LogEvent : Quest, Quest complate, Quest complate count in one day : 1"));
    EXPECT_THAT(log.infos, Contains(HasSubstr("Quest putin")).Times(1));
    // The refresh has to move the date on, or each further start that day would replace quests
    // again.
    EXPECT_FALSE(QuestManager::IsNewDay());

    std::set<int> firstTypes;
    for (int day = 0; day < 20; ++day) {
        // The calendar still stands at tomorrow and Restore puts the last refresh back to today,
        // so each round counts as a new day. The replaced quest must not be of the same type each
        // time.
        Restore({"9.0.False", "6.3.False", "10.1.False"});
        firstTypes.insert(QuestManager::questArray[0].Type());
    }
    EXPECT_GT(firstTypes.size(), 1U);
}

// Covers missing parts, types outside 1 to 10, a negative count, an unknown flag and a count too
// large for an int. The replacement is never type 10, which the third quest already has.
TEST_F(QuestTest, AnUnreadableQuestCostsOnlyItself) {
    for (const char* text : {"empty", "3.1", "x.1.True", "-1.0.False", "0.4.False", "11.0.False",
                             "3.-2.False", "3.1.Maybe", "3.99999999999.False"}) {
        Restore({text, "6.3.False", "10.1.True"});
        EXPECT_THAT(Archive::QuestArray(),
                    ElementsAre(MatchesRegex("[1-9]\\.0\\.False"), "6.3.False", "10.1.True"))
            << text;
    }
}

TEST_F(QuestTest, EachEventCountsForItsOwnTypesAndIsSaved) {
    const std::pair<void (*)(), std::vector<int>> events[] = {
        {QuestManager::OnComplateLevel, {1, 2, 3}},         {QuestManager::OnKillMonster, {4, 5, 6}},
        {QuestManager::OnKillAllMonsterOfLevel, {7, 8, 9}}, {QuestManager::OnShare, {10}},
        {QuestManager::OnComplateLevelWithNoDeath, {}},     {QuestManager::OnADVideoReward, {}}};
    for (const auto& [raise, types] : events) {
        std::vector<int> counted;
        // Type 0 is no valid quest and is there to show that no event counts for it.
        for (int type = 0; type <= 10; ++type) {
            Restore({fmt::format("{}.1.False", type)});
            raise();
            // Looks in the store rather than in the manager, so a count that was raised but not
            // saved is missed here.
            if (Preferences::GetString("QuestArray0") == fmt::format("{}.2.False", type))
                counted.push_back(type);
        }
        EXPECT_EQ(counted, types);
    }
}

TEST_F(QuestTest, TheTextFollowsTheCountAndTheLanguage) {
    LocalText& texts = LocalText::Ins();
    Restore({"7.1.False", "10.0.False", "3.1.False"});
    // A reference, so that the same quest shows the later counts and languages.
    const Quest& quest = QuestManager::questArray[0];
    texts.SetLanguage("English");
    EXPECT_EQ(quest.QuestText(),
              LocalText::Format(texts.QuestDescription[2], 2) + "  <color=black>1/2</color>");

    // Two events take the count from 1 past the goal of 2, and the text must stop at 2/2.
    QuestManager::OnKillAllMonsterOfLevel();
    QuestManager::OnKillAllMonsterOfLevel();
    EXPECT_THAT(quest.QuestText(), EndsWith("  <color=green>2/2</color>"));

    texts.SetLanguage("German");
    EXPECT_THAT(quest.QuestText(), StartsWith(LocalText::Format(texts.QuestDescription[2], 2)));
    // The share quest shows its description alone, with no count after it.
    EXPECT_EQ(QuestManager::questArray[1].QuestText(), texts.QuestDescription[3]);
}

}  // namespace
}  // namespace brimblet::test
