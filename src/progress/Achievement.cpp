/*
 * Turns game events into achievement progress. Each handler first checks that its achievement is
 * still locked, then counts or tests a condition, and unlocks it at the threshold. `isUnlock`
 * caches the record's flags, and `Unlock` writes them back at once. Counters that must outlast the
 * process go through `Archive`, the others are static members.
 */
#include "progress/Achievement.h"

#include <utility>

#include "engine/scene/Clock.h"
#include "hero/GameProcess.h"
#include "progress/Archive.h"
#include "progress/Counting.h"
#include "services/SDKLinker.h"

namespace brimblet {
namespace {

using SDKLinker::SocialLinker;

// The numbers are also bit positions in the saved flags, so changing them would reassign what
// players have already unlocked.
constexpr int kPeaceful = 0;
constexpr int kPeacefulLevels = 10;

constexpr int kStreak = 1;
constexpr int kStreakLevels = 5;

constexpr int kPerseverance = 2;
constexpr int kPerseveranceDeaths = 100;

constexpr int kSprint = 3;
constexpr float kSprintSeconds = 10.0f;

constexpr int kCollector = 4;
constexpr int kCollectorCoins = 1000;
constexpr float kCoinReportSeconds = 5.0f;

/// Each achievement of height, with its level.
constexpr std::array<std::pair<int, int>, 5> kHeights{{{5, 50}, {6, 100}, {7, 200}, {8, 400}, {9, 1000}}};

/// The streak and the sprint count from this level on.
constexpr int kHighLevel = 50;

bool HeroIsHigh() {
    return GameProcess::Ins && GameProcess::Ins->HeroLevel() >= kHighLevel;
}

bool IsLocked(int index) {
    return !Achievement::isUnlock()[index];
}

}  // namespace

std::array<bool, Achievement::kCount>& Achievement::isUnlock() {
    static std::array<bool, kCount> _isUnlock = [] {
        std::array<bool, kCount> stored{};
        for (int i = 0; i < kCount; ++i) stored[i] = (Archive::Achievement() & (1 << i)) != 0;
        return stored;
    }();
    return _isUnlock;
}

void Achievement::Save() {
    int bits = 0;
    // With just achievements 0 and 3 unlocked, the bits are 1 + 8 = 9.
    for (int i = 0; i < kCount; ++i) bits |= static_cast<int>(isUnlock()[i]) << i;
    Archive::SetAchievement(bits);
}

void Achievement::OnThroughLevel() {
    // The order matters: the count rises only while the achievement is locked and the hero is high
    // enough.
    if (IsLocked(kStreak) && HeroIsHigh() && ++SBSCount >= kStreakLevels) ReportAndUnlock(kStreak);
}

void Achievement::OnGetNewLevel() {
    if (IsLocked(kPeaceful) && !LAPMonsterKill) {
        Archive::SetAchievementLAP(CountUp(Archive::AchievementLAP()));
        SocialLinker::ReportAchievement(kPeaceful);
        if (Archive::AchievementLAP() >= kPeacefulLevels) Unlock(kPeaceful);
    }
    if (IsLocked(kSprint) && HeroIsHigh() && Clock::Now() - startLevelTime < kSprintSeconds)
        ReportAndUnlock(kSprint);
    // Goes through all heights, so a record that jumps to 200 unlocks those for 50, 100 and 200
    // together.
    for (const auto& [index, level] : kHeights) {
        if (IsLocked(index) && Archive::HighestLevel() >= level) ReportAndUnlock(index);
    }
    // Cleared last, since the peaceful check above still needs the answer for the level just
    // finished.
    LAPMonsterKill = false;
}

void Achievement::OnKillMonster() {
    LAPMonsterKill = true;
}

void Achievement::OnHeroDeath() {
    // Comes before the lock check: the streak belongs to another achievement and must break even
    // when this one is unlocked.
    SBSCount = 0;
    if (!IsLocked(kPerseverance)) return;
    Archive::SetAchievementPerseverance(CountUp(Archive::AchievementPerseverance()));
    SocialLinker::ReportAchievement(kPerseverance);
    if (Archive::AchievementPerseverance() >= kPerseveranceDeaths) Unlock(kPerseverance);
}

void Achievement::OnStartLevel(int level) {
    // Starting the same or a lower level keeps the old time, so a retry does not restart the
    // sprint's clock.
    if (lastStartLevel < level) startLevelTime = Clock::Now();
    lastStartLevel = level;
}

void Achievement::OnHeroGetCoin() {
    if (!IsLocked(kCollector)) return;
    Archive::SetAchievementHeroCoins(CountUp(Archive::AchievementHeroCoins()));
    // Each coin is counted, but reports are more than 5 seconds apart. The initial time of -10
    // lets the first coin report at once.
    if (Clock::Now() - lastCoinReportTime > kCoinReportSeconds) {
        SocialLinker::ReportAchievement(kCollector);
        lastCoinReportTime = Clock::Now();
    }
    if (Archive::AchievementHeroCoins() >= kCollectorCoins) ReportAndUnlock(kCollector);
}

void Achievement::Unlock(int index) {
    // Set before `Save`, which builds the record from these flags.
    isUnlock()[index] = true;
    Save();
}

void Achievement::ReportAndUnlock(int index) {
    SocialLinker::UnlockAchievement(index);
    Unlock(index);
}

}  // namespace brimblet
