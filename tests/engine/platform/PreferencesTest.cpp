/*
 * Checks that saved preferences survive reopening, foreign values, damaged files, a full disk,
 * failed saves and a killed process. The store is global, so each test opens it on a file in its
 * own folder and the fixture closes it. Opening again reads from the file, which is how the tests
 * tell saved values from values merely set. Outsider reaches the same file through SQLite
 * directly, to plant data or hold a lock.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the store lets go of its file while the folder
    // object still exists.
    ~PreferencesTest() override { Preferences::Close(); }

    /// Runs `sql` as another program would, which keeps the file open while the result lives.
    auto Outsider(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        return std::unique_ptr<sqlite3, int (*)(sqlite3*)>(database, sqlite3_close);
    }

    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    brimblet::test::TempFolder folder;
    brimblet::test::LogCapture log;
    std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PreferencesTest, OnlySavedChangesLast) {
    Preferences::Open(file);
    Preferences::SetInt("coins", -7);
    Preferences::SetString("name", "007");
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Delete("gone");
    ASSERT_TRUE(Preferences::Save());
    // Never saved, so opening the file again must bring back -7.
    Preferences::SetInt("coins", 99);

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("coins"), -7);
    EXPECT_EQ(Preferences::GetString("name"), "007");
    EXPECT_EQ(Preferences::GetString("empty"), "");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeIsThereButUnreadable) {
    // The result is dropped, which closes this connection before the store opens the file.
    Outsider(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs VALUES('text', '5'), ('real', 1.5), ('huge', 1 << 40), ('null', NULL), ('int', "
        "5)");
    Preferences::Open(file);
    // Nothing is converted: the text '5' is no int, and 1 << 40 does not fit into one. Has still
    // finds the keys, even the one holding NULL.
    for (const char* key : {"text", "real", "huge", "null"}) {
        EXPECT_TRUE(Preferences::Has(key)) << key;
        EXPECT_EQ(Preferences::GetInt(key), std::nullopt) << key;
    }
    EXPECT_EQ(Preferences::GetString("int"), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("int"), 5);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAsideAndTheStoreStartsAfresh) {
    Preferences::Open(file);
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    Preferences::Close();
    const std::string sound = Bytes(file);
    const std::size_t third = sound.size() / 3;
    const std::pair<std::string, const char*> cases[] = {
        {"this is no database", "prefs.db.damaged"},
        {sound.substr(0, third), "prefs.db.damaged-2"},
        {sound.substr(0, 2 * third) + std::string(third, '\xFF'), "prefs.db.damaged-3"},
    };
    // Each round damages the same path again, so the names set aside must be numbered and not
    // overwrite each other. The save in between shows that the fresh store works.
    for (const auto& [bytes, aside] : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        Preferences::Open(file);
        EXPECT_TRUE(log.Has(aside));
        EXPECT_FALSE(Preferences::Has("coins"));
        Preferences::SetInt("coins", 1);
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
    }
    // Compared at the end, when later rounds could already have spoiled an earlier copy.
    for (const auto& [bytes, aside] : cases) EXPECT_TRUE(Bytes(folder / aside) == bytes) << aside;
}

TEST_F(PreferencesTest, AFullDiskIsNotTakenForADamagedFile) {
    Preferences::Open(file);
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    Preferences::Close();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    // Writing beyond the size limit raises this signal, which would end the process by default.
    // Ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // An EXPECT rather than an ASSERT, so that the limit is lifted again even if this fails.
    EXPECT_THROW(Preferences::Open(file), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    Preferences::Open(file);
    // The value is still there, so the failed opening did not set the file aside.
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(PreferencesTest, AFailedSaveWritesNothingAndTheNextMakesUpForIt) {
    Preferences::Open(file);
    Outsider(
        "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); "
        "END");
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    EXPECT_FALSE(Preferences::Save());
    {
        // This would wait in vain had the failed save kept its lock, and fail had it kept its first key.
        const auto lock = Outsider("DROP TRIGGER full; BEGIN IMMEDIATE; INSERT INTO prefs VALUES('a', 0)");
        // Fails on the write lock this time, as the trigger is already gone. Closing the outsider
        // at the brace rolls back its open transaction, and with it the row for 'a'.
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(log.errors.size(), 2U);

    // Neither key is set again, so the failed saves must have kept both changes pending.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

/// Counts up in two keys, and reports each completed save.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int reports) {
    Preferences::Open(file);
    // Goes on from the count in the file, so the numbers keep rising from one round to the next.
    for (int count = Preferences::GetInt("first").value_or(0) + 1;; ++count) {
        Preferences::SetInt("first", count);
        // The long value makes a save write far more than two numbers, which gives a kill more
        // chance to land inside one.
        Preferences::SetString("padding", std::string(20'000 + count, 'x'));
        Preferences::SetInt("second", count);
        // The report follows the completed save, so a number read by the parent is already in the
        // file. _exit leaves the forked child without running the exit handlers it inherited.
        if (!Preferences::Save() || write(reports, &count, sizeof count) < 0) _exit(1);
        if (count % 4 == 0) Preferences::Checkpoint();
    }
}

TEST_F(PreferencesTest, AKillLeavesTheLastCompletedSave) {
    for (int round = 0; round < 20; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            SaveForever(file, reports[1]);
        }
        // The parent must give up its own writing end, or the reading loop below would never see
        // the end of the pipe.
        close(reports[1]);
        int saved = 0;
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        // Waits from 0 to 3230 microseconds after the first save, so the kills fall at different
        // points of the work.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) continue;
        close(reports[0]);

        Preferences::Open(file);
        // The file may be ahead of the report if the kill came between saving and reporting. A
        // missing value fails here too, since an empty optional is less than any number.
        EXPECT_GE(Preferences::GetInt("first"), saved);
        EXPECT_EQ(Preferences::GetInt("first"), Preferences::GetInt("second"));
        Preferences::Close();
    }
    // The child logged into its own copy of the memory, so this speaks for the parent's openings
    // after each kill.
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace engine
