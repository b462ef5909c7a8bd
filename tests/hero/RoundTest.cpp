/*
 * Follows a round through its parts: start-up, level lines, checkpoints, retries, tower segments,
 * the daily report, a quest and the level number. Most tests raise BigBridge events or move the
 * hero, then read the outcome from Archive, BigBridge values and the spawned objects. The retry
 * tests give a checkpoint and a death before Retry(), which then sets the level and the lines by
 * that checkpoint.
 */
#include "content/tower/TowerPieces.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "hero/BigBridge.h"
#include "hero/GameProcess.h"
#include "hero/LauncherInit.h"
#include "hero/level/LevelRoot.h"
#include "hero/level/MeshNumber.h"
#include "hero/level/TopLine.h"
#include "progress/Archive.h"
#include "progress/QuestManager.h"
#include "services/SDKLinker.h"
#include "support/LogCapture.h"
#include "support/PlayTest.h"

namespace brimblet::test {
namespace {

class Round : public PlayTest {
protected:
    static TopLine& AddLine(float y, int level, bool isTop) {
        auto& line = *Spawn(content::LevelLineTemplate(), {{0, y, 0}}).Get<TopLine>();
        line.Init(level, isTop);
        return line;
    }
    static bool Passed(const TopLine& line) { return line.normalLine->Object().IsActive(); }

    // Reads the digits back in child order, taking each one's value from the place of its mesh in
    // meshArray. Digits with a disabled renderer are left out, so a number shorter than its digit
    // objects reads correctly: the meshes at 4 and 0 give "40".
    static std::string Shown(const MeshNumber& number) {
        std::string shown;
        for (const SceneObject* digit : number.root->Object().Children()) {
            const auto& meshes = number.meshArray;
            const auto mesh = std::find(meshes.begin(), meshes.end(), digit->Get<MeshFilter>()->mesh);
            if (digit->Get<MeshRenderer>()->Enabled()) shown += std::to_string(mesh - meshes.begin());
        }
        return shown;
    }
};

TEST_F(Round, TheGameStartsUpOnlyOnce) {
    Boot();
    // Set after the first start, so that a second one would betray itself by a changed balance or
    // a line in the log.
    Archive::SetCoin(40);
    const LogCapture log;
    World::Create("Second launcher").Add<LauncherInit>();
    EXPECT_TRUE(log.infos.empty());
    EXPECT_EQ(Archive::Coin(), 40);
}

TEST_F(Round, ReportsTheLevelsClimbedOnceOnANewDay) {
    Boot();
    Archive::SetHighestLevel(12);
    Archive::SetCheckPointLevel(12);
    Archive::SetStartLevelYesterday(5);
    StartGame();
    EXPECT_EQ(BigBridge::Value::HeroLevel(), 12);
    // A start on the same day leaves yesterday's level alone.
    EXPECT_EQ(Archive::StartLevelYesterday(), 5);

    std::vector<std::string> labels;
    // The hook keeps a reference to the local labels, so it has to be cleared again before they go
    // out of scope.
    SDKLinker::AnalyticsLinker::logEvent = decltype(SDKLinker::AnalyticsLinker::logEvent)(
        [&labels](auto, auto, std::string_view label) { labels.emplace_back(label); });
    Calendar::Set(DateTime{kToday.year, kToday.month, kToday.day + 1});
    StartGame();
    StartGame();
    SDKLinker::AnalyticsLinker::logEvent = {};
    // From level 5 to level 12 is a climb of 7, hence the final digit. The two starts on the new
    // day must send it once between them.
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](auto& label) { return label.ends_with('7'); }),
              1);
    EXPECT_EQ(Archive::StartLevelYesterday(), 12);
}

TEST_F(Round, APassedTopLineIsAFloorAndEntersTheNextLevel) {
    StartInEmptyShaft();
    const TopLine& lower = AddLine(1.0f, 8, false);
    const TopLine& top = AddLine(2.0f, 8, true);
    Jump();
    StepSeconds(1);
    EXPECT_TRUE(Passed(lower));
    EXPECT_NEAR(HeroAt().y, 1.05f + kHeroClearance, 0.03f);
    EXPECT_EQ(BigBridge::Value::HeroLevel(), 0);

    BigBridge::Event::OnHeroDeath("test");
    BigBridge::Event::OnHeroGetNewCheckPoint(8, {0, 1.5f, 0});
    Retry();
    StepSeconds(0.5f);
    // The checkpoint at 1.5 lies between the lines at 1 and 2, so the top line is still closed and
    // the next jump is what passes it.
    EXPECT_FALSE(Passed(top));
    Jump();
    StepSeconds(1);
    EXPECT_EQ(BigBridge::Value::HeroLevel(), 9);
    EXPECT_EQ(Archive::HighestLevel(), 9);
    // A death came earlier in this test, so zero means that the count has been cleared since.
    EXPECT_EQ(GameProcess::Ins->DeathCountInSingleLevel(), 0);
}

TEST_F(Round, ARetryOpensTheLinesFromTheCheckpointUpAndFallsBackToItsLevel) {
    StartInEmptyShaft();
    const TopLine& below = AddLine(1.0f, 4, true);
    const TopLine& above = AddLine(5.0f, 5, true);
    Place({0, 6});
    Step(2);
    ASSERT_EQ(BigBridge::Value::HeroLevel(), 6);
    BigBridge::Event::OnHeroGetNewCheckPoint(5, {0, 2, 0});
    BigBridge::Event::OnHeroDeath("test");
    // The checkpoint at height 2 parts the lines: the one at 1 stays open and the one at 5 closes
    // again. The level drops from 6 to 5, while the best level stays 6.
    Retry();
    EXPECT_TRUE(Passed(below));
    EXPECT_FALSE(Passed(above));
    EXPECT_EQ(BigBridge::Value::HeroLevel(), 5);
    EXPECT_EQ(Archive::HighestLevel(), 6);
}

TEST_F(Round, OnlyANewBestLevelAdvancesTheClimbingQuest) {
    constexpr int kLongClimb = 3;
    StartInEmptyShaft();
    Quest& quest = QuestManager::questArray.front();
    quest.Init(kLongClimb);
    // Only the first 1 and the first 2 are new bests, which makes two. The target of 3 keeps the
    // quest from being completed before its count is read.
    for (const int level : {1, 2, 1, 2}) BigBridge::Event::OnHeroGetNewLevel(level);
    EXPECT_EQ(quest.CurrentCount(), 2);
}

TEST_F(Round, ASegmentGoesWithItsMarkersOnceTheCheckpointIsFarAbove) {
    StartInEmptyShaft();
    const Handle<LevelRoot> root = World::Create("root").Add<LevelRoot>();
    root->SetLevel(BigBridge::Value::HeroLevel());
    BigBridge::Event::OnHeroDeath("test");
    EXPECT_NE(World::Find("root/RIP"), nullptr);

    // The two checkpoints bracket the distance at which a segment at height 0 is given up: it
    // stays at 26 and goes at 26.1.
    BigBridge::Event::OnHeroGetNewCheckPoint(2, {0, 26, 0});
    Step();
    EXPECT_TRUE(root);
    BigBridge::Event::OnHeroGetNewCheckPoint(2, {0, 26.1f, 0});
    Step();
    EXPECT_FALSE(root);
    // The static list must drop its entry along with the segment, or it would go on naming an
    // object that no longer exists.
    EXPECT_TRUE(LevelRoot::rootTransform.empty());
}

TEST_F(Round, TheLevelNumberIsCentredAndTopsOutAtNineDigits) {
    Boot();
    auto& number = *Spawn(content::LevelNumberTemplate()).Get<MeshNumber>();
    // Ten digits do not fit, so the number shows nine nines instead of a cut-off and misleading
    // value.
    number.SetText("1234567890");
    EXPECT_EQ(Shown(number), "999999999");
    number.SetText("40");
    EXPECT_EQ(Shown(number), "40");
    EXPECT_EQ(number.root->LocalPosition().x, -number.width / 2);
}

}  // namespace
}  // namespace brimblet::test
