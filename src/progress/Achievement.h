#pragma once

#include <array>

namespace brimblet {

/// The ten achievements. Their flags and long-running counters live in the player record; streaks and
/// times last only as long as the process. An unlocked achievement stops counting.
class Achievement {
public:
    static constexpr int kCount = 10;

    /// Read from the record on first use.
    static std::array<bool, kCount>& isUnlock();
    static void Save();

    /// The hero passed a level.
    static void OnThroughLevel();
    /// A new best level, after the record has been raised to it.
    static void OnGetNewLevel();
    static void OnKillMonster();
    /// A death that neither a shield nor super mode absorbed.
    static void OnHeroDeath();
    /// The hero rose into `level`, the best level so far.
    static void OnStartLevel(int level);
    static void OnHeroGetCoin();

private:
    /// Long enough before the launch for any interval to have run out.
    static constexpr float kLongAgo = -10.0f;

    static void Unlock(int index);
    static void ReportAndUnlock(int index);

    /// A monster has been killed since the last new best level.
    static inline bool LAPMonsterKill = false;
    /// High levels passed in a row without a death.
    static inline int SBSCount = 0;
    static inline float startLevelTime = kLongAgo;
    static inline int lastStartLevel = -1;
    static inline float lastCoinReportTime = kLongAgo;
};

}  // namespace brimblet
