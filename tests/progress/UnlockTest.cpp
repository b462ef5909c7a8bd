/*
 * Feeds game events and heights to the unlocking code and checks which flags end up stored and
 * what a banner then says. Events go straight to static handlers, whereas heights are put into the
 * archive or a race object and picked up by a component as frames are stepped. Handlers, archive
 * and preferences are shared state, so the order of calls within a test matters: later checks
 * build on the counts, levels and clock that earlier lines left behind.
 */
#include "engine/widgets/Text.h"
#include "hero/GameProcess.h"
#include "lan/NetGameProcess.h"
#include "progress/Achievement.h"
#include "progress/LocalText.h"
#include "progress/Quest.h"
#include "progress/SkinUnlock.h"
#include "support/RecordTest.h"
#include "ui/MessageCanvas.h"

namespace brimblet::test {
namespace {

using namespace testing;

class UnlockTest : public RecordTest {
protected:
    static void Repeat(int times, void (*event)()) {
        for (; times > 0; --times) event();
    }
    /// The text of a banner that takes messages but does not move.
    static Text& AddBanner() {
        LocalText::Ins().SetLanguage("English");
        SceneObject& object = World::Create("Banner");
        auto& banner = object.Add<MessageCanvas>();
        banner.SetEnabled(false);
        banner.msgText = object.Add<Text>();
        return *banner.msgText;
    }
    static bool Stored(int achievement) {
        // One integer holds a bit for each achievement, so index 3 is tested with 1 << 3 = 8. A
        // missing key counts as 0, with nothing opened.
        return (Preferences::GetInt("Achievement").value_or(0) & (1 << achievement)) != 0;
    }
};

TEST_F(UnlockTest, ACountedAchievementOpensAtItsTargetAndThenStopsCounting) {
    const struct {
        int index;
        void (*event)();
        int (*counter)();
        int target;
    } cases[] = {{0, Achievement::OnGetNewLevel, Archive::AchievementLAP, 10},
                 {2, Achievement::OnHeroDeath, Archive::AchievementPerseverance, 100},
                 {4, Achievement::OnHeroGetCoin, Archive::AchievementHeroCoins, 1000}};
    for (const auto& each : cases) {
        // For a target of 10, nine events leave the flag clear and the tenth sets it. The eleventh
        // must not push the counter past 10.
        Repeat(each.target - 1, each.event);
        EXPECT_FALSE(Stored(each.index));
        each.event();
        EXPECT_TRUE(Stored(each.index));
        each.event();
        EXPECT_EQ(each.counter(), each.target);
    }
}

TEST_F(UnlockTest, AKillSpoilsOnlyTheLevelThatItHappensIn) {
    Achievement::OnGetNewLevel();
    Achievement::OnKillMonster();
    // The first of these two levels is spoiled by the kill before it and the second counts again,
    // so the total is 1 + 0 + 1 = 2.
    Repeat(2, Achievement::OnGetNewLevel);
    EXPECT_EQ(Archive::AchievementLAP(), 2);
}

TEST_F(UnlockTest, AJumpInHeightOpensEveryThresholdBelowAndKeepsStoredFlags) {
    Archive::SetAchievement(0b100);
    Archive::SetHighestLevel(200);
    Achievement::OnGetNewLevel();
    // Bit 2 was stored beforehand and has to survive. The height of 200 adds bits 5, 6 and 7 in
    // one go, while bits 8 and 9 stay closed.
    EXPECT_EQ(Archive::Achievement(), 0b0011100100);
}

TEST_F(UnlockTest, TheStreakAndTheSprintCountOnlyHighUp) {
    GameProcess& round = World::Create("Round").Add<GameProcess>();
    round.GetNewLevel(49);
    Achievement::OnStartLevel(49);
    Repeat(5, Achievement::OnThroughLevel);
    Achievement::OnGetNewLevel();
    EXPECT_FALSE(Stored(1) || Stored(3));

    round.GetNewLevel(50);
    // Eight levels are passed here in all, but the death in between resets the streak to zero, so
    // it takes a fifth after the death to open the flag.
    Repeat(4, Achievement::OnThroughLevel);
    Achievement::OnHeroDeath();
    Repeat(4, Achievement::OnThroughLevel);
    EXPECT_FALSE(Stored(1));
    Achievement::OnThroughLevel();
    EXPECT_TRUE(Stored(1));

    for (int frame = 0; frame < 601; ++frame) Clock::Advance();
    Achievement::OnStartLevel(49);
    Achievement::OnGetNewLevel();
    EXPECT_FALSE(Stored(3)) << "entering the same level again must not restart the clock";
    // A new level number does restart the clock, and as no frame passes before the next level is
    // reached, the sprint succeeds.
    Achievement::OnStartLevel(50);
    Achievement::OnGetNewLevel();
    EXPECT_TRUE(Stored(3));
}

TEST_F(UnlockTest, ArtStylesOpenByHeightAndAreSavedAtOnce) {
    Archive::SetHighestLevel(74);
    World::Create("Unlock").Add<SkinUnlock>();
    Step();
    // Nothing is saved by hand between the step and the reload, so the flags must have been stored
    // within that step.
    Reload();
    EXPECT_THAT(Archive::SceneUnlock(), Contains(true).Times(3));
    EXPECT_TRUE(Archive::SceneUnlock()[2]);

    Archive::SetHighestLevel(300);
    Step(31);
    EXPECT_THAT(Archive::SceneUnlock(), Contains(true).Times(13));
}

TEST_F(UnlockTest, AStyleIsAnnouncedOnceAndNotAtAllWhenARaceOpensIt) {
    Text& banner = AddBanner();
    auto& race = World::Create("Race").Add<NetGameProcess>();
    // Disabled, the race only lends its level to the unlocking code and runs no frames of its own.
    race.SetEnabled(false);
    race.heroCurrentLevel = 30;
    World::Create("Unlock").Add<SkinUnlock>();
    Step();
    EXPECT_TRUE(Archive::SceneUnlock()[1]);

    Archive::SetHighestLevel(49);
    Step(31);
    // Style 1 was opened by the race at level 30, so a height of 49 brings nothing new to
    // announce. At 50 the next style opens, and that one is announced.
    EXPECT_EQ(banner.GetText(), "");
    Archive::SetHighestLevel(50);
    Step(31);
    EXPECT_EQ(banner.GetText(), LocalText::Ins().NewSceneUnlock);
}

TEST_F(UnlockTest, AQuestIsAnnouncedOnlyAsItReachesItsTarget) {
    Text& banner = AddBanner();
    Quest quest = Quest::Parse("7.0.False").value();
    for (const bool announced : {false, true, false}) {
        // Cleared before each count, so that a message left from the second count, which reaches
        // the target, cannot pass for one from the third.
        banner.SetText("");
        quest.CountChange(1);
        EXPECT_EQ(banner.GetText(), announced ? LocalText::Ins().QuestComplate : "");
    }
}

}  // namespace
}  // namespace brimblet::test
