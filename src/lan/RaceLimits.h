#pragma once

#include <string>
#include <string_view>

#include "engine/net/NetText.h"
#include "utility/Engine.h"

/// What a peer may say. Anything outside these bounds is dropped.
namespace brimblet::race {

inline constexpr int kMaxLevel = 100'000;
inline constexpr int kLevelScore = 1000;
/// In characters.
inline constexpr int kMaxNickNameLength = 16;
/// Ends a nickname as it travels.
inline constexpr char kNickNameEnd = '*';

/// The world y of the bottom of a level's block.
float BlockBottom(int level);
/// Where the players behind are brought when someone enters `level`.
Vec3 PortalOf(int level);
/// The level in whose block `position` lies.
int LevelAt(Vec3 position);

/// As much of a nickname as other players get to see.
inline std::string LimitNickName(std::string_view nickName) {
    return OneShortLine(nickName, kMaxNickNameLength);
}

bool IsLevel(int level);
bool IsLevelWithItsPortal(const int& level, const Vec3& portal);
bool IsSkin(const int& index);
bool IsAward(const int& points);
bool IsScore(const int& score);
bool IsClock(const float& seconds);
/// Empty, or a limited nickname and `kNickNameEnd`.
bool IsMarkedNickName(const std::string& text);

}  // namespace brimblet::race
