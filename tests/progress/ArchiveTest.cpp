/*
 * Checks that the saved record survives a restart, mends damaged values and is written in time.
 * Most tests change the record through Archive or put raw values into Preferences, then load it
 * again and compare both views, so a value that is right only in memory does not pass. The errors
 * logged while loading are part of the result: a sound record logs none, and a damaged one names
 * just the key concerned.
 */
#include <cstdlib>
#include <tuple>

#include "engine/platform/Device.h"
#include "progress/Archive.h"
#include "progress/CoinSave.h"
#include "support/RecordTest.h"

namespace brimblet::test {
namespace {

using namespace testing;
using ArchiveTest = RecordTest;

// Also fixes the sizes: 128 skins with a single one open, and the first scene open.
TEST_F(ArchiveTest, ANewRecordHasItsDefaults) {
    EXPECT_THAT(Archive::QuestArray(), Each("empty"));
    EXPECT_TRUE(Archive::Music() && Archive::Sound());
    EXPECT_EQ(Archive::NetNickName(), "Nick name");
    EXPECT_EQ(Archive::NetBestLevel(), 1);
    EXPECT_EQ(Archive::LastQuestFlushTime(), DateTime());
    EXPECT_EQ(Archive::LastLevelTrackTime(), kToday);
    EXPECT_THAT(Archive::SkinUnlock(), AllOf(SizeIs(128), Contains(true).Times(1)));
    EXPECT_TRUE(Archive::SceneUnlock()[0]);
    EXPECT_THAT(log.errors, IsEmpty());

    // True only until the record has been loaded a second time.
    EXPECT_TRUE(Archive::FirstLaunch());
    Reload();
    EXPECT_FALSE(Archive::FirstLaunch());
}

TEST_F(ArchiveTest, ASecondProcessReadsBackAllThatTheFirstSaved) {
    // Each row ties a stored key to its getter and setter. The key is written out because it is
    // what existing records contain: SkinUnlockCount, for one, differs from the name of its
    // functions.
    const std::tuple<const char*, int (*)(), void (*)(int)> numbers[] = {
        {"Coin", Archive::Coin, Archive::SetCoin},
        {"ArtStyle", Archive::ArtStyle, Archive::SetArtStyle},
        {"HeroSkin", Archive::HeroSkin, Archive::SetHeroSkin},
        {"LowPixelMode", Archive::LowPixelMode, Archive::SetLowPixelMode},
        {"HighestLevel", Archive::HighestLevel, Archive::SetHighestLevel},
        {"CheckPointLevel", Archive::CheckPointLevel, Archive::SetCheckPointLevel},
        {"CheckPointTriggerCount", Archive::CheckPointTriggerCount, Archive::SetCheckPointTriggerCount},
        {"SkinUnlockCount", Archive::SkinCoinUnlockCount, Archive::SetSkinCoinUnlockCount},
        {"Achievement", Archive::Achievement, Archive::SetAchievement},
        {"AchievementLAP", Archive::AchievementLAP, Archive::SetAchievementLAP},
        {"AchievementPerseverance", Archive::AchievementPerseverance, Archive::SetAchievementPerseverance},
        {"AchievementHeroCoins", Archive::AchievementHeroCoins, Archive::SetAchievementHeroCoins},
        {"StartLevelYesterday", Archive::StartLevelYesterday, Archive::SetStartLevelYesterday},
        {"DoubleLifeBuyCount", Archive::DoubleLifeBuyCount, Archive::SetDoubleLifeBuyCount},
        {"NetBestLevel", Archive::NetBestLevel, Archive::SetNetBestLevel},
    };
    // Runs in the child process, which ends without any orderly shutdown.
    const auto playAndDie = [&] {
        Reload();
        int value = 0;
        // Gives each row its own number, 1 to 15, so that two swapped keys are noticed. The order
        // matters: LowPixelMode gets 4, and one more row above it would make that 5, which the
        // test of damaged values counts as out of range.
        for (const auto& [key, get, set] : numbers) set(++value);
        // Set to today so that the trigger count is not started over as on a new day.
        Archive::SetLastCheckpointCountFlushTime(kToday);
        Archive::SetLastQuestFlushTime({2029, 1, 2, 3, 4, 5});
        Archive::SetHasTutorial(true);
        Archive::SetIsDoubleLife(true);
        Archive::SetMusic(false);
        Archive::SetLanguage("Thai");
        Archive::SetNetNickName("Zoë's 小");
        // These entries are changed in place without a setter, so JsonSave has to write them.
        Archive::SkinUnlock()[27] = Archive::SceneUnlock()[12] = true;
        Archive::JsonSave();
        // Skips destructors and exit handlers, so that nothing can be saved on the way out.
        std::_Exit(0);
    };
    // ASSERT_EXIT runs its statement in a child process. The store is closed first, so that the
    // two processes do not share an open one.
    Preferences::Close();
    ASSERT_EXIT(playAndDie(), ExitedWithCode(0), "");

    Reload();
    int value = 0;
    for (const auto& [key, get, set] : numbers) {
        EXPECT_EQ(get(), ++value) << key;
        // Reads the raw key as well, which would reveal a getter and setter that agree on a wrong
        // key.
        EXPECT_EQ(Preferences::GetInt(key), value) << key;
    }
    EXPECT_EQ(Archive::LastQuestFlushTime(), (DateTime{2029, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Archive::HasTutorial() && Archive::IsDoubleLife() && !Archive::Music() && Archive::Sound());
    EXPECT_EQ(Archive::Language(), "Thai");
    EXPECT_EQ(Archive::NetNickName(), "Zoë's 小");
    // Skin 12 must stay closed although scene 12 is open, which shows that the two arrays are kept
    // apart.
    EXPECT_TRUE(Archive::SkinUnlock()[27] && Archive::SceneUnlock()[12] && !Archive::SkinUnlock()[12]);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ArchiveTest, ADamagedValueTakesItsDefaultAndCostsNoOtherKey) {
    // Numbers out of range, and one number where a text belongs.
    const std::pair<const char*, int> numbers[] = {{"HeroSkin", 28}, {"ArtStyle", 13}, {"LowPixelMode", 5},
                                                   {"Coin", -1},     {"Music", 2},     {"NetNickName", 7}};
    // Texts of the wrong type or form. Even "9" is damage for CheckPointLevel, because it is
    // stored as a text and not as a number.
    const std::pair<const char*, const char*> texts[] = {
        {"CheckPointLevel", "9"},          {"Language", "Elvish"},
        {"QuestArray1", "11.0.False"},     {"LastQuestFlushTime", "yesterday"},
        {"SkinUnlock", R"({"array":[1,)"}, {"SceneUnlock", R"({"array":[]})"}};
    Archive::SetHighestLevel(40);
    // Notes the good value, stores the bad one, then loads and saves. The load has to log exactly
    // one error, which names the key, and the save has to put the good value back.
    const auto expectMended = [this](const char* key, const auto& store) {
        Archive::JsonSave();
        // Read both as a number and as a text, so that one comparison serves keys of either type.
        const auto good = std::pair(Preferences::GetInt(key), Preferences::GetString(key));
        store();
        // Drops what earlier steps logged, so that the check below sees only this load.
        log.errors.clear();
        Archive::Load();
        Archive::Save();
        Archive::JsonSave();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(key)));
        EXPECT_EQ(std::pair(Preferences::GetInt(key), Preferences::GetString(key)), good) << key;
        // A value that is not a default, so a load that reset the whole record would be caught
        // here.
        EXPECT_EQ(Archive::HighestLevel(), 40);
    };
    for (const auto& bad : numbers)
        expectMended(bad.first, [&] { Preferences::SetInt(bad.first, bad.second); });
    for (const auto& bad : texts)
        expectMended(bad.first, [&] { Preferences::SetString(bad.first, bad.second); });
}

// The 40 skins stay 40, while the 2 scenes grow to 13. Two scenes are then open: the one saved as
// true and one that loading adds.
TEST_F(ArchiveTest, AShortUnlockArrayIsExtendedAndALongOneKeepsItsLength) {
    Archive::SetSkinUnlock(std::vector<bool>(40));
    Archive::SetSceneUnlock({false, true});
    EXPECT_EQ(Preferences::GetString("SceneUnlock"), R"({ "array": [false,true] })");
    Reload();
    EXPECT_THAT(Archive::SkinUnlock(), SizeIs(40));
    EXPECT_THAT(Archive::SceneUnlock(), AllOf(SizeIs(13), Contains(true).Times(2)));

    // An empty object is an array not yet begun, not a damaged one.
    Preferences::SetString("SkinUnlock", "{}");
    // The raw value went past Archive, so it has to be saved by hand before the reload.
    Preferences::Save();
    Reload();
    EXPECT_THAT(Archive::SkinUnlock(), AllOf(SizeIs(128), Contains(true).Times(1)));
    EXPECT_THAT(log.errors, IsEmpty());
}

// The saver is a component and writes from its own steps: after 56 steps the coin is not yet
// stored, after 66 it is.
TEST_F(ArchiveTest, CoinsAreWrittenOnceASecondAndWheneverThePlayerLeaves) {
    World::Create("Saver").Add<CoinSave>();
    Step();
    Archive::SetCoin(5);
    Step(55);
    EXPECT_EQ(Preferences::GetInt("Coin"), 0);
    Step(10);
    EXPECT_EQ(Preferences::GetInt("Coin"), 5);

    // No step comes between the signal and the reload, so only the signal's own handler can have
    // written the coins. One more coin each time keeps the previous save from passing for a new
    // one.
    for (Signal<>* leaving : {&Device::Quitting(), &Device::FocusLost(), &World::SceneEnding()}) {
        const int coins = Archive::Coin() + 1;
        Archive::SetCoin(coins);
        leaving->Emit();
        Reload();
        EXPECT_EQ(Archive::Coin(), coins);
    }
}

TEST_F(ArchiveTest, TheCheckpointPriceStartsOverEachDay) {
    // Adds to the count as read, not to a bare zero, so the getter has dealt with the date before
    // the new count is set.
    Archive::SetCheckPointTriggerCount(Archive::CheckPointTriggerCount() + 3);
    Reload();
    EXPECT_EQ(Archive::CheckPointTriggerCount(), 3);
    Calendar::Set(kTomorrow);
    EXPECT_EQ(Archive::CheckPointTriggerCount(), 0);
    // The reset has to reach the store too, not just the value returned.
    EXPECT_EQ(Preferences::GetInt("CheckPointTriggerCount"), 0);
}

// The two Chinese locales differ only in their region, so the language code alone cannot decide,
// and a language that the game lacks falls back to English.
TEST_F(ArchiveTest, TheFirstLanguageIsTheDevices) {
    const std::pair<const char*, const char*> cases[] = {{"zh_CN", "Chinese(Simplified)"},
                                                         {"zh_HK", "Chinese(Traditional)"},
                                                         {"pt_BR", "Portugues"},
                                                         {"vi_VN", "Vietnamese"},
                                                         {"nl_NL", "English"}};
    for (const auto& [locale, name] : cases) {
        // Both variables are overwritten, since a value left in either could decide the locale
        // instead.
        setenv("LANGUAGE", locale, 1);
        setenv("LC_ALL", locale, 1);
        Archive::Load();
        EXPECT_EQ(Archive::Language(), name);
    }
}

}  // namespace
}  // namespace brimblet::test
