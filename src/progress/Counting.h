#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brimblet {

/// `count` plus `more`, but no more than an int holds. The record's file may hold any
/// count, and one that wrapped round would be thrown away as damaged at the next launch.
constexpr int CountUp(int count, int more = 1) {
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{count} + more, std::numeric_limits<int>::max()));
}

}  // namespace brimblet
