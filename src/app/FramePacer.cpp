#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace brimblet {

FramePacer::Turn FramePacer::Next(Watch::time_point now) {
    // A loop that comes back with no time to spare is being paced by the display. No display runs at exactly
    // 60 Hz, so the schedule leans towards it; otherwise a frame would be doubled or dropped now and then.
    constexpr auto kNoTimeToSpare = kFrame / 8;
    constexpr auto kMostLean = kFrame / 200;
    if (mDue - now < kNoTimeToSpare) mDue += std::clamp(now - mDue, -kMostLean, kMostLean);

    const Watch::time_point begin = std::max(now, mDue);
    const auto owed = 1 + (begin - mDue) / kFrame;
    if (owed > kMostFramesAtOnce) {
        mDue = begin + kFrame;
        return {begin, kMostFramesAtOnce};
    }
    mDue += owed * kFrame;
    return {begin, static_cast<int>(owed)};
}

int FramePacer::Wait() {
    const Turn turn = Next(Watch::now());
    std::this_thread::sleep_until(turn.begin);
    return turn.frames;
}

}  // namespace brimblet
