/*
 * Turns levels into heights and back, and tests the values that peers send against their bounds.
 */
#include "lan/RaceLimits.h"

#include "hero/BigBridge.h"
#include "progress/Archive.h"

namespace brimblet::race {
namespace {

constexpr float kPortalHeight = 3.0f;
/// Longer than a float can go on counting frames.
constexpr float kMaxClock = 1e6f;

}  // namespace

float BlockBottom(int level) {
    return static_cast<float>(level - 1) * BigBridge::SINGLE_LEVEL_HEIGHT;
}

Vec3 PortalOf(int level) {
    return {0.0f, BlockBottom(level) + kPortalHeight, 0.0f};
}

// Floors instead of truncating, so a point just below y 0 is in level 0 and not in level 1.
int LevelAt(Vec3 position) {
    return static_cast<int>(std::floor(position.y / BigBridge::SINGLE_LEVEL_HEIGHT)) + 1;
}

bool IsLevel(int level) {
    return level >= 1 && level <= kMaxLevel;
}

bool IsLevelWithItsPortal(const int& level, const Vec3& portal) {
    return IsLevel(level) && portal == PortalOf(level);
}

bool IsSkin(const int& index) {
    return index >= 0 && index < Archive::kHeroSkinCount;
}

bool IsAward(const int& points) {
    return points >= 0 && points <= kLevelScore;
}

bool IsScore(const int& score) {
    return score >= 0;
}

// Not-a-number fails both comparisons and is refused.
bool IsClock(const float& seconds) {
    return seconds >= 0.0f && seconds <= kMaxClock;
}

// "Bob*" passes because limiting "Bob" changes nothing; a text without the mark, or with too long
// a name, differs from its rebuilt form. The empty test also keeps size() - 1 from wrapping.
bool IsMarkedNickName(const std::string& text) {
    return text.empty() ||
           text == LimitNickName(std::string_view(text).substr(0, text.size() - 1)) + kNickNameEnd;
}

}  // namespace brimblet::race
