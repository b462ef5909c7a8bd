/*
 * Starts the built game and its driver as child processes and judges them from outside, by output
 * lines, error text, exit code and the files they leave. Bad options must end in a short refusal,
 * while bad driver commands must be answered without ending the program. Several tests rebuild the
 * installed layout of bin and share in a temporary folder, because the programs look for their
 * assets relative to where they lie.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/DriveProcess.h"

namespace brimblet::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Gives each test a fresh folder for data and copied programs, along with the paths of the two
// built programs.
class ProgramsTest : public testing::Test {
protected:
    /// The command fails, and says so in one line that contains `culprit`.
    void ExpectRefusal(const std::vector<std::string>& command, const std::string& culprit) const {
        SCOPED_TRACE(testing::PrintToString(command));
        // Points the default data location at the test's folder, since the commands without
        // --data-dir would otherwise use the record of whoever runs the tests.
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        ChildProcess child(command);
        EXPECT_EQ(child.ReadLine(), std::nullopt);
        EXPECT_EQ(child.Finish(), 1);
        const std::string errors = child.Errors();
        EXPECT_THAT(errors, HasSubstr(culprit));
        // One newline in all means that the culprit's line is the only one, with no usage text or
        // second error after it.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }

    TempFolder folder;
    std::string game = ChildProcess::Built("brimblet");
    std::string driver = ChildProcess::Built("brimblet-drive");
};

TEST_F(ProgramsTest, BadInputGetsOneLineThatNamesIt) {
    ExpectRefusal({game, "--frobnicate"}, "--frobnicate");
    ExpectRefusal({game, "--seed", "1"}, "--seed");
    // In turn: no height, a hexadecimal width, a negative height, a third number and a width that
    // is too large.
    for (const char* size : {"640", "0x100", "64x-5", "640x1136x2", "99999x100"}) {
        ExpectRefusal({game, "--size", size}, "--size");
    }
    ExpectRefusal({game, "--broadcast", "everywhere"}, "--broadcast");
    // /dev/null is a device and not a folder, so no folder can be made below it, even by root.
    ExpectRefusal({game, "--data-dir", "/dev/null/data"}, "/dev/null/data");
    // Without these variables SDL is told of no X11 or Wayland display and of no substitute
    // driver.
    ExpectRefusal({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", game},
                  "display");
    ExpectRefusal({driver, "--date", "2030-02-30"}, "2030-02-30");
    ExpectRefusal({driver, "--seed", "many"}, "--seed");
    ExpectRefusal({driver, "--scene", "Nowhere"}, "Nowhere");
}

TEST_F(ProgramsTest, AMissingAssetIsNamed) {
    std::filesystem::create_directory(folder / "bin");
    // Only the program is copied, so the assets expected beside its bin folder are absent and the
    // error must give that path.
    std::filesystem::copy(game, folder / "bin/brimblet");
    ExpectRefusal({folder / "bin/brimblet"}, folder / "share/games/brimblet");
}

TEST_F(ProgramsTest, ADamagedChannelFileMeansNoTags) {
    for (const char* name : {"bin", "share/games"}) std::filesystem::create_directories(folder / name);
    std::filesystem::copy(driver, folder / "bin");
    std::filesystem::copy(engine::Paths::Assets(), folder / "share/games/brimblet",
                          std::filesystem::copy_options::recursive);
    std::ofstream(folder / "share/games/brimblet/wug.bytes") << "no cipher text";

    ChildProcess child({folder / "bin/brimblet-drive", "--data-dir", folder.Path()});
    EXPECT_EQ(child.Finish(), 0);
    EXPECT_THAT(child.Errors(), HasSubstr("Sync SdkConfig Error!"));
    // The child has ended by now, so the record can be opened here without sharing it with a
    // running program.
    engine::Preferences::Open(folder / "prefs.db");
    EXPECT_TRUE(engine::Preferences::Has("HasFirstLaunch"));
    EXPECT_FALSE(engine::Preferences::Has("last_play_day"))
        << "only a channel without advertisements keeps it";
    engine::Preferences::Close();
}

TEST_F(ProgramsTest, TheInstalledGameRunsFromAnywhere) {
    ASSERT_EQ(ChildProcess({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", folder.Path()}).Finish(),
              0);
    // The driver is not installed, but finds its assets as the game does, and can be asked to draw.
    std::filesystem::copy(driver, folder / "bin");
    // Starting in the root folder shows that the assets are not found by way of the working
    // directory.
    ChildProcess installed({"env", "-C", "/", folder / "bin/brimblet-drive", "--data-dir", folder / "data"});
    installed.WriteLine("shot " + (folder / "shot.png").string());
    EXPECT_EQ(installed.ReadLine(), R"({"ok":true})");
    EXPECT_EQ(installed.Finish(), 0) << installed.Errors();
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(ChildProcess({folder / "bin/brimblet", "--version"}).ReadLine().value().rfind("brimblet ", 0),
              0U);
}

TEST_F(ProgramsTest, TheDriverRefusesBadCommandsAndCarriesOn) {
    DriveProcess drive(folder.Path());
    for (const char* command : {"", "dance", "step", "step -1", "step 1.5", "step 1 2", "step 99999999999",
                                "touch 1 2", "tap nan 1", "tap 1 2 3", "key Nokey down", "key Left sideways",
                                "type", "shot /dev/null/shot.png", "\xFF\xFE"}) {
        drive.WriteLine(command);
        const nlohmann::json answer = drive.Answer();
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_TRUE(answer["error"].is_string()) << command;
    }
    for (const char* command : {"step 3\r", "key Left Shift down", "tap -5 1.5", "realtime 2"})
        drive.Run(command);
    const nlohmann::json state = drive.Run("state");
    // A refused command that ran frames before failing would raise this count.
    EXPECT_EQ(state["frame"], 7);
    EXPECT_EQ(state["objectCount"], drive.Run("objects")["objects"].size());
    EXPECT_EQ(drive.Finish(), 0) << drive.Errors();
}

TEST_F(ProgramsTest, SignalsQuitCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        DriveProcess drive(folder.Path());
        // Waiting for this answer makes sure that the program is up and serving commands before
        // the signal arrives.
        drive.Run("step 1");
        // A run this long cannot end by itself during the test, so only the signal can bring about
        // the exit.
        drive.WriteLine("realtime 1000000");
        drive.SendSignal(signal);
        EXPECT_EQ(drive.Finish(), 0) << drive.Errors();
        // SQLite deletes its write-ahead file when the last connection closes properly; one left
        // behind shows that the exit skipped the closing.
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db-wal")) << "the store was left open";
    }
}

TEST_F(ProgramsTest, AMissingSoundCardCostsOneLineOfTheLog) {
    std::ofstream(folder / "alsa.conf") << "# no devices\n";
    // Both variables are inherited by the child, so they must be set before it starts.
    setenv("ALSA_CONFIG_PATH", (folder / "alsa.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    ChildProcess child({driver, "--data-dir", folder.Path(), "--scene", "Menu"});
    EXPECT_EQ(child.Finish(), 0);
    EXPECT_THAT(child.Errors(), HasSubstr("no sound device"));
    EXPECT_THAT(child.Errors(), Not(ContainsRegex("ALSA|AL lib|ALSOFT")));
}

TEST_F(ProgramsTest, TheGameStartsAfreshOnADamagedRecord) {
    std::ofstream(folder / "prefs.db") << "this is no database";
    DriveProcess drive(folder.Path());
    EXPECT_EQ(drive.Run("state")["scene"], "Logo");
    EXPECT_THAT(drive.Errors(), HasSubstr("prefs.db.damaged"));
}

}  // namespace
}  // namespace brimblet::test
