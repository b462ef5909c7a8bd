#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Calendar.h"
#include "utility/Engine.h"

namespace brimblet {

class Quest;

/// The player record: every value that outlives the process. It is read once by `Load` and then served
/// from memory. Each setter saves the whole record at once, except `SetCoin`: coins change many times a
/// second, so the `CoinSave` behaviour writes them.
class Archive {
public:
    static constexpr int QUEST_COUNT = 3;
    static constexpr int kHeroSkinCount = 28;
    static constexpr int kArtStyleCount = 13;
    static constexpr int kLowPixelLevels = 5;
    /// The text of a quest that has never been saved.
    static constexpr std::string_view kNoQuest = "empty";

    /// A stored value that is unreadable or out of range is logged and takes its default.
    static void Load();
    /// Writes everything but the two unlock arrays. No save does anything before `Load`.
    static void Save();
    /// Writes the two unlock arrays; call it after changing an entry in place.
    static void JsonSave();
    /// Writes the coin balance alone. Quitting, losing the focus and every scene change call it too.
    static void CoinSave();

    /// True the first time that it is asked of a store, and never again.
    static bool FirstLaunch();
    /// The sheet's name for the device's language, or for English if the game does not speak it.
    static std::string GetLanguageString();

    static int Coin() { return sRecord.coin; }
    static void SetCoin(int value) { sRecord.coin = value; }

    static int HighestLevel() { return sRecord.highestLevel; }
    static void SetHighestLevel(int value);
    static int CheckPointLevel() { return sRecord.checkPointLevel; }
    static void SetCheckPointLevel(int value);
    /// Checkpoints bought today: the first reading of a day resets it.
    static int CheckPointTriggerCount();
    static void SetCheckPointTriggerCount(int value) { Set(sRecord.checkPointTriggerCount, value); }

    static const std::array<std::string, QUEST_COUNT>& QuestArray() { return sRecord.questArray; }
    static void SetQuest(std::span<const Quest> questArray);

    /// Indexed by hero skin. Once loaded it covers every skin, and entry 0 is true.
    static std::vector<bool>& SkinUnlock() { return sRecord.skinUnlock; }
    static void SetSkinUnlock(std::vector<bool> value);
    /// Indexed by art style. Once loaded it covers every style, and entry 0 is true.
    static std::vector<bool>& SceneUnlock() { return sRecord.sceneUnlock; }
    static void SetSceneUnlock(std::vector<bool> value);

    static DateTime LastQuestFlushTime() { return sRecord.lastQuestFlushTime; }
    static void SetLastQuestFlushTime(DateTime value) { Set(sRecord.lastQuestFlushTime, value); }
    static DateTime LastSkinFlushTime() { return sRecord.lastSkinFlushTime; }
    static void SetLastSkinFlushTime(DateTime value) { Set(sRecord.lastSkinFlushTime, value); }
    static DateTime LastCheckpointCountFlushTime() { return sRecord.lastCheckpointCountFlushTime; }
    static void SetLastCheckpointCountFlushTime(DateTime value) {
        Set(sRecord.lastCheckpointCountFlushTime, value);
    }
    static DateTime LastLevelTrackTime() { return sRecord.lastLevelTrackTime; }
    static void SetLastLevelTrackTime(DateTime value) { Set(sRecord.lastLevelTrackTime, value); }
    static int StartLevelYesterday() { return sRecord.startLevelYesterday; }
    static void SetStartLevelYesterday(int value) { Set(sRecord.startLevelYesterday, value); }

    static int ArtStyle() { return sRecord.artStyle; }
    static void SetArtStyle(int value) { Set(sRecord.artStyle, value); }
    static int HeroSkin() { return sRecord.heroSkin; }
    static void SetHeroSkin(int value) { Set(sRecord.heroSkin, value); }
    /// Skins won from the gift box.
    static int SkinCoinUnlockCount() { return sRecord.skinCoinUnlockCount; }
    static void SetSkinCoinUnlockCount(int value) { Set(sRecord.skinCoinUnlockCount, value); }
    /// The tutorial has been completed.
    static bool HasTutorial() { return sRecord.hasTutorial; }
    static void SetHasTutorial(bool value) { Set(sRecord.hasTutorial, value); }
    static int LowPixelMode() { return sRecord.lowPixelMode; }
    static void SetLowPixelMode(int value) { Set(sRecord.lowPixelMode, value); }
    static bool Music() { return sRecord.music; }
    static void SetMusic(bool value) { Set(sRecord.music, value); }
    static bool Sound() { return sRecord.sound; }
    static void SetSound(bool value) { Set(sRecord.sound, value); }
    static const std::string& Language() { return sRecord.language; }
    static void SetLanguage(std::string value) { Set(sRecord.language, std::move(value)); }

    /// Bit i is set once achievement i is unlocked.
    static int Achievement() { return sRecord.achievement; }
    static void SetAchievement(int value) { Set(sRecord.achievement, value); }
    static int AchievementLAP() { return sRecord.achievementLAP; }
    static void SetAchievementLAP(int value) { Set(sRecord.achievementLAP, value); }
    static int AchievementPerseverance() { return sRecord.achievementPerseverance; }
    static void SetAchievementPerseverance(int value) { Set(sRecord.achievementPerseverance, value); }
    static int AchievementHeroCoins() { return sRecord.achievementHeroCoins; }
    static void SetAchievementHeroCoins(int value) { Set(sRecord.achievementHeroCoins, value); }

    static int DoubleLifeBuyCount() { return sRecord.doubleLifeBuyCount; }
    static void SetDoubleLifeBuyCount(int value) { Set(sRecord.doubleLifeBuyCount, value); }
    static bool IsDoubleLife() { return sRecord.isDoubleLife; }
    static void SetIsDoubleLife(bool value) { Set(sRecord.isDoubleLife, value); }
    static const std::string& NetNickName() { return sRecord.netNickName; }
    static void SetNetNickName(std::string value) { Set(sRecord.netNickName, std::move(value)); }
    static int NetBestLevel() { return sRecord.netBestLevel; }
    static void SetNetBestLevel(int value) { Set(sRecord.netBestLevel, value); }

private:
    struct Record {
        int coin;
        int highestLevel;
        int checkPointLevel;
        int checkPointTriggerCount;
        std::array<std::string, QUEST_COUNT> questArray;
        std::vector<bool> skinUnlock;
        std::vector<bool> sceneUnlock;
        DateTime lastQuestFlushTime;
        DateTime lastSkinFlushTime;
        DateTime lastCheckpointCountFlushTime;
        DateTime lastLevelTrackTime;
        int startLevelYesterday;
        int artStyle;
        int heroSkin;
        int skinCoinUnlockCount;
        bool hasTutorial;
        int lowPixelMode;
        bool music;
        bool sound;
        std::string language;
        int achievement;
        int achievementLAP;
        int achievementPerseverance;
        int achievementHeroCoins;
        int doubleLifeBuyCount;
        bool isDoubleLife;
        std::string netNickName;
        int netBestLevel;
    };

    /// The defaults that depend on the device.
    struct Defaults {
        std::string language;
        DateTime now;
    };

    template <class T>
    static void Set(T& field, T value) {
        field = std::move(value);
        Save();
    }

    /// Shows `visit` each key that `Save` writes, with its field, its default and its limits.
    template <class Visitor>
    static void VisitKeys(Visitor visit, const Defaults& defaults);

    static Record sRecord;
    static inline bool sLoaded = false;
};

}  // namespace brimblet
