#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/platform/PreferencesFile.h"
#include "hero/BigBridge.h"
#include "support/DriveProcess.h"
#include "support/Sanitizers.h"

namespace brimblet::test {
namespace {

namespace fs = std::filesystem;
using Watch = std::chrono::steady_clock;

constexpr int kLevelsPerLaunch = 4;
constexpr int kNothingTold = -1;

/// Reads a copy, so that it is the game's next launch that finds the files as the kill left them.
PreferencesFile::Values ReadRecord(const fs::path& dataFolder) {
    const TempFolder copy;
    fs::copy(dataFolder, copy.Path());
    return PreferencesFile(copy / "prefs.db").Read();
}

/// Each new level is saved several times before its `state` is answered.
void OrderClimb(const DriveProcess& game) {
    for (int level = 1; level <= kLevelsPerLaunch; ++level) {
        const float y = BigBridge::SINGLE_LEVEL_HEIGHT * static_cast<float>(level) + 1.5f;
        game.WriteLine(fmt::format("place 0 {}\nstep 2\nstate", y));
    }
}

/// The last checkpoint that the game has told of before its output ended, or else `known`.
/// A level's event has saved the whole record by the time its `state` is answered.
int LastCheckPoint(DriveProcess& game, int known) {
    while (const auto line = game.ReadLine()) {
        const auto answer = nlohmann::json::parse(*line);
        if (answer.contains("round")) known = answer["round"]["checkPointLevel"];
    }
    return known;
}

TEST(Kill, NeverLeavesARecordThatIsUnreadableOrOlderThanItsLastSave) {
    const TempFolder data;
    const std::vector<std::string> options{"--scene", "Game"};
    PreferencesFile(data / "prefs.db").Write({{"HasTutorial", 1}}, {"HasTutorial"});

    // One undisturbed run tells how long a launch and a climb take here, for the kills to be spread over
    // them.
    const auto launched = Watch::now();
    DriveProcess rehearsal(data.Path(), options);
    rehearsal.Run("state");
    const auto started = Watch::now();
    OrderClimb(rehearsal);
    for (int answer = 0; answer < 3 * kLevelsPerLaunch; ++answer) rehearsal.Answer();
    const auto climbTime = Watch::now() - started;
    ASSERT_EQ(rehearsal.Finish(), 0);

    int saved = kLevelsPerLaunch;
    int best = 0;
    for (int kill = 0; kill < (kSanitized ? 12 : 100); ++kill) {
        DriveProcess game(data.Path(), options);
        const bool whileLaunching = kill % 4 == 0;
        if (!whileLaunching) {
            ASSERT_EQ(game.Run("state")["round"]["checkPointLevel"], saved);
            OrderClimb(game);
        }
        std::this_thread::sleep_for((whileLaunching ? started - launched : climbTime) *
                                    Random::Float(0.0f, 1.0f));
        game.SendSignal(SIGKILL);
        const int told = LastCheckPoint(game, kNothingTold);
        ASSERT_EQ(game.Finish(), 128 + SIGKILL);
        ASSERT_THAT(game.Errors(), testing::Not(testing::HasSubstr("cannot")));

        // A kill between the checkpoint's save and the best level's may leave the best level behind the
        // checkpoint, but never behind what was saved or told before.
        auto record = ReadRecord(data.Path());
        const int checkPoint = std::get<int>(record["CheckPointLevel"]);
        const int highest = std::get<int>(record["HighestLevel"]);
        ASSERT_GE(checkPoint, std::max(saved, told)) << "after kill " << kill;
        ASSERT_GE(highest, std::max(best, told)) << "after kill " << kill;
        saved = checkPoint;
        best = highest;
    }
    EXPECT_GT(saved, kLevelsPerLaunch) << "no kill came after a save";
}

}  // namespace
}  // namespace brimblet::test
