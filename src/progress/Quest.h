#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brimblet {

/// One type of quest.
struct QuestDescription {
    std::string name;
    std::string info;
    /// Coins paid on claiming.
    int price = 0;
    int targetCount = 0;
};

/// The types of quest: 1 to 3 climb, 4 to 6 defeat monsters, 7 to 9 clear floors, each in three sizes, and
/// 10 shares the game. Type 0 is never drawn.
struct QuestDescriptionLib {
    static constexpr int kShareType = 10;
    static constexpr int kSizes = 3;

    static std::array<QuestDescription, kShareType + 1> lib;

    /// Rewrites every `info` in the current language.
    static void OnLanguageChange();
};

/// One daily quest.
class Quest {
public:
    /// Reads the saved form, "type.count.claimed"; empty if the text is not one, or if its type or count is
    /// out of range.
    static std::optional<Quest> Parse(std::string_view text);
    std::string ToString() const;

    /// Starts over as a quest of `type`.
    void Init(int type);

    int Type() const { return mType; }
    /// Keeps rising past the target.
    int CurrentCount() const { return mCurrentCount; }
    /// The reward has been claimed.
    bool HasReceive() const { return mHasReceive; }
    void SetHasReceive(bool value) { mHasReceive = value; }

    int TargetCount() const { return Row().targetCount; }
    int Price() const { return Row().price; }
    const std::string& Name() const { return Row().name; }
    const std::string& Description() const { return Row().info; }
    bool IsComplate() const { return mCurrentCount >= TargetCount(); }
    /// The description and, but for the share quest, the progress in colour markup.
    const std::string& QuestText() const;

    /// Announces the quest on the banner when the count lands on the target.
    void CountChange(int value);

    // Each event counts one if it is what the quest asks for.
    void OnComplateLevel();
    void OnKillMonster();
    void OnKillAllMonsterOfLevel();
    void OnShare();
    void OnComplateLevelWithNoDeath() {}
    void OnADVideoReward() {}

    void OnLanguageChange() { _questTextCache.clear(); }

private:
    const QuestDescription& Row() const { return QuestDescriptionLib::lib.at(mType); }

    int mType = 0;
    int mCurrentCount = 0;
    bool mHasReceive = false;
    mutable std::string _questTextCache;
};

}  // namespace brimblet
