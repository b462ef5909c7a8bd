/*
 * Holds the numbers 1 to 10, each one more than its index.
 */
#pragma once

#include <array>

namespace brimblet::LevelProgress {

inline constexpr std::array Mapping{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace brimblet::LevelProgress
