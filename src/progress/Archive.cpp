/*
 * Keeps the player record in memory and moves it to and from `Preferences`. `Load` and `Save` walk
 * the same list in `VisitKeys`: a `Reader` checks and fills each field, a `Writer` stores it, so
 * the two agree on every key. The unlock arrays are not in that list; they travel as JSON text
 * through `LoadUnlockArray` and `JsonSave`. The coins are in it, but `CoinSave` can also write
 * them alone. The three saves do nothing until `Load` has set `sLoaded`, so a record that has not
 * been read cannot overwrite the stored one.
 */
#include "progress/Archive.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "progress/Languages.h"
#include "progress/Quest.h"
#include "utility/fsUtil.h"

namespace brimblet {
namespace {

constexpr std::string_view kCoinKey = "Coin";
constexpr std::string_view kSkinUnlockKey = "SkinUnlock";
constexpr std::string_view kSceneUnlockKey = "SceneUnlock";
constexpr std::string_view kFirstLaunchKey = "HasFirstLaunch";
constexpr std::array<std::string_view, Archive::QUEST_COUNT> kQuestKeys{"QuestArray0", "QuestArray1",
                                                                        "QuestArray2"};

// More entries than the 28 skins or the 13 styles need; the spare ones start as false.
constexpr std::size_t kNewUnlockArrayLength = 128;
constexpr int kNoLimit = std::numeric_limits<int>::max();

using TextCheck = bool (*)(std::string_view);

// An empty text passes as well as `kNoQuest`, so a blank slot is kept and not logged as damaged.
bool IsQuestText(std::string_view text) {
    return text.empty() || text == Archive::kNoQuest || Quest::Parse(text);
}
bool IsLanguageName(std::string_view text) {
    return FindLanguage(&GameLanguage::name, text) != nullptr;
}

/// `stored` is empty for a key that is missing, which is normal, or damaged, which is logged.
template <class T>
T OrDefault(std::string_view key, std::optional<T> stored, T fallback) {
    if (!stored && Preferences::Has(key))
        Log::Error("The record's {} is not valid and takes its default", key);
    return std::move(stored).value_or(std::move(fallback));
}

struct Reader {
    // A number below 0 or above `max` is turned into no value, which `OrDefault` logs and
    // replaces. For "HeroSkin", where `max` is 27, a stored 27 is kept and a stored 28 becomes 0.
    void operator()(std::string_view key, int& field, int fallback = 0, int max = kNoLimit) const {
        const auto stored = Preferences::GetInt(key);
        field = OrDefault(key, stored && *stored >= 0 && *stored <= max ? stored : std::nullopt, fallback);
    }
    // Flags are stored as numbers, so this goes through the int overload with a limit of 1: a
    // stored 0 is false, 1 is true, and 2 is refused and gives `fallback`.
    void operator()(std::string_view key, bool& field, bool fallback) const {
        int number = 0;
        (*this)(key, number, fallback ? 1 : 0, 1);
        field = number == 1;
    }
    void operator()(std::string_view key, std::string& field, std::string_view fallback,
                    TextCheck isValid = nullptr) const {
        auto stored = Preferences::GetString(key);
        if (stored && isValid != nullptr && !isValid(*stored)) stored.reset();
        field = OrDefault(key, stored, std::string(fallback));
    }
    void operator()(std::string_view key, DateTime& field, DateTime fallback = {}) const {
        field = OrDefault(key, DateTime::Parse(Preferences::GetString(key).value_or("")), fallback);
    }
};

struct Writer {
    // `VisitKeys` passes defaults and limits to either visitor; the trailing pack swallows them
    // here. A bool field is promoted to int and takes this overload too, which stores the 0 or 1
    // that `Reader` expects.
    void operator()(std::string_view key, int field, auto... /*rules*/) const {
        Preferences::SetInt(key, field);
    }
    void operator()(std::string_view key, const std::string& field, auto... /*rules*/) const {
        Preferences::SetString(key, field);
    }
    void operator()(std::string_view key, const DateTime& field, auto... /*rules*/) const {
        // Every coin that is picked up saves the record.
        static std::string text;
        field.WriteText(text);
        Preferences::SetString(key, text);
    }
};

struct UnlockArray {
    std::vector<bool> array;

    static void Fields(auto& self, auto&& visit) { visit("array", self.array); }
};

// Gives no value for text that is not valid JSON and for an empty array. The text "{}" counts as
// valid with nothing unlocked: it gives 128 false flags and no log entry.
std::optional<std::vector<bool>> ParseUnlockArray(std::string_view text) {
    if (text == "{}") return std::vector<bool>(kNewUnlockArrayLength);
    try {
        auto flags = fsUtil::ParseJson<UnlockArray>(text).array;
        if (!flags.empty()) return flags;
    } catch (const JsonError&) {
        // Reported by the caller, which knows the key.
    }
    return std::nullopt;
}

std::vector<bool> LoadUnlockArray(std::string_view key, std::size_t used) {
    auto flags = OrDefault(key, ParseUnlockArray(Preferences::GetString(key).value_or("")),
                           std::vector<bool>(kNewUnlockArrayLength));
    // Grows the array but does not shrink it: for 28 skins, 20 stored flags gain 8 false ones,
    // while 128 stay 128. Every skin or style is then a valid index.
    flags.resize(std::max(flags.size(), used));
    // Entry 0 is unlocked whatever was stored. `front` needs an entry to exist, which the resize
    // has seen to.
    flags.front() = true;
    return flags;
}

void SaveUnlockArray(std::string_view key, const std::vector<bool>& flags) {
    // The doubled braces print as single ones and the flags as words, so true and false give {
    // "array": [true,false] }, the shape that `ParseUnlockArray` reads back.
    Preferences::SetString(key, fmt::format(R"({{ "array": [{}] }})", fmt::join(flags, ",")));
}

}  // namespace

Archive::Record Archive::sRecord{};

// A new field of the record needs a line here, and loading and saving both follow from it. After
// the field come its default and then its largest number or its text check; an int without them
// defaults to 0 and has no upper limit.
template <class Visitor>
void Archive::VisitKeys(Visitor visit, const Defaults& defaults) {
    visit("LastQuestFlushTime", sRecord.lastQuestFlushTime);
    visit("LastSkinFlushTime", sRecord.lastSkinFlushTime);
    visit("LastCheckpointCountFlushTime", sRecord.lastCheckpointCountFlushTime);
    visit("CheckPointTriggerCount", sRecord.checkPointTriggerCount);
    visit(kCoinKey, sRecord.coin);
    visit("HighestLevel", sRecord.highestLevel);
    visit("CheckPointLevel", sRecord.checkPointLevel);
    for (int i = 0; i < QUEST_COUNT; ++i) visit(kQuestKeys[i], sRecord.questArray[i], kNoQuest, IsQuestText);
    // The limit is the last valid index, so 13 styles allow 0 to 12.
    visit("ArtStyle", sRecord.artStyle, 0, kArtStyleCount - 1);
    visit("HeroSkin", sRecord.heroSkin, 0, kHeroSkinCount - 1);
    visit("HasTutorial", sRecord.hasTutorial, false);
    visit("LowPixelMode", sRecord.lowPixelMode, 0, kLowPixelLevels - 1);
    visit("Music", sRecord.music, true);
    visit("Sound", sRecord.sound, true);
    visit("SkinUnlockCount", sRecord.skinCoinUnlockCount);
    // A stored name that is not in `kLanguages` gives way to the device's language.
    visit("Language", sRecord.language, defaults.language, IsLanguageName);
    visit("Achievement", sRecord.achievement);
    visit("AchievementLAP", sRecord.achievementLAP);
    visit("AchievementPerseverance", sRecord.achievementPerseverance);
    visit("AchievementHeroCoins", sRecord.achievementHeroCoins);
    visit("LastLevelTrackTime", sRecord.lastLevelTrackTime, defaults.now);
    visit("StartLevelYesterday", sRecord.startLevelYesterday);
    visit("DoubleLifeBuyCount", sRecord.doubleLifeBuyCount);
    visit("IsDoubleLife", sRecord.isDoubleLife, false);
    visit("NetNickName", sRecord.netNickName, "Nick name");
    visit("NetBestLevel", sRecord.netBestLevel, 1);
}

void Archive::Load() {
    VisitKeys(Reader(), {GetLanguageString(), Calendar::Now()});
    sRecord.skinUnlock = LoadUnlockArray(kSkinUnlockKey, kHeroSkinCount);
    sRecord.sceneUnlock = LoadUnlockArray(kSceneUnlockKey, kArtStyleCount);

    // A second `Load` reads the values again but must not connect the signals twice.
    if (std::exchange(sLoaded, true)) return;
    // The coin saver is up to a second behind when the player leaves.
    for (Signal<>* leaving : {&Device::Quitting(), &Device::FocusLost(), &World::SceneEnding()})
        leaving->Connect(CoinSave);
}

void Archive::Save() {
    if (!sLoaded) return;
    // The defaults can stay blank because `Writer` ignores them.
    VisitKeys(Writer(), {});
    Preferences::Save();
}

void Archive::JsonSave() {
    if (!sLoaded) return;
    SaveUnlockArray(kSkinUnlockKey, sRecord.skinUnlock);
    SaveUnlockArray(kSceneUnlockKey, sRecord.sceneUnlock);
    Preferences::Save();
}

void Archive::CoinSave() {
    if (!sLoaded) return;
    Preferences::SetInt(kCoinKey, sRecord.coin);
    Preferences::Save();
}

// Does not depend on `Load`. The mark is saved before the answer is returned, so a crash later in
// the first run does not make the next one count as the first.
bool Archive::FirstLaunch() {
    if (Preferences::Has(kFirstLaunchKey)) return false;
    Preferences::SetInt(kFirstLaunchKey, 1);
    Preferences::Save();
    return true;
}

std::string Archive::GetLanguageString() {
    const auto [language, country] = Device::SystemLocale();
    std::string_view tag = language;
    // Only Chinese needs the country: TW, HK and MO select the traditional script, any other
    // country the simplified one. Other languages must match a tag by their bare code, as "fr"
    // does.
    if (language == "zh") tag = country == "TW" || country == "HK" || country == "MO" ? "zh-TW" : "zh-CN";
    const GameLanguage* spoken = FindLanguage(&GameLanguage::tag, tag);
    return std::string(spoken != nullptr ? spoken->name : "English");
}

void Archive::SetHighestLevel(int value) {
    Log::Info("==HighestLevel");
    Set(sRecord.highestLevel, value);
}

void Archive::SetCheckPointLevel(int value) {
    Log::Info("==CheckPointLevel");
    Set(sRecord.checkPointLevel, value);
}

int Archive::CheckPointTriggerCount() {
    const DateTime now = Calendar::Now();
    if (now.DayOfYear() != LastCheckpointCountFlushTime().DayOfYear()) {
        // Cleared before the time is set, because that setter saves the whole record and so stores
        // both together. Reading the count can therefore write to the store.
        sRecord.checkPointTriggerCount = 0;
        SetLastCheckpointCountFlushTime(now);
    }
    return sRecord.checkPointTriggerCount;
}

void Archive::SetQuest(std::span<const Quest> questArray) {
    // With fewer than three quests the later slots keep their text, and a fourth quest is ignored.
    const std::size_t count = std::min(questArray.size(), sRecord.questArray.size());
    for (std::size_t i = 0; i < count; ++i) sRecord.questArray[i] = questArray[i].ToString();
    Save();
}

// `Set` would not do here, since it ends in `Save`, which leaves out the unlock arrays.
void Archive::SetSkinUnlock(std::vector<bool> value) {
    sRecord.skinUnlock = std::move(value);
    JsonSave();
}

void Archive::SetSceneUnlock(std::vector<bool> value) {
    sRecord.sceneUnlock = std::move(value);
    JsonSave();
}

}  // namespace brimblet
