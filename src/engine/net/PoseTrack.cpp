#include "engine/net/PoseTrack.h"

namespace engine {
namespace {

constexpr std::size_t kMaxPoses = 32;
/// Playback that is further behind than this many frames skips ahead instead of hurrying.
constexpr double kMaxLag = 20.0;
/// The share of its lag that playback makes up in a frame: little, so that its speed stays even.
constexpr double kCatchUp = 0.03;
/// Nothing runs or falls this far in a frame; it was put there, and must not sweep through what lies between.
constexpr float kTeleportPerFrame = 0.6f;

Pose Between(const Pose& from, const Pose& to, double frame) {
    const auto frames = static_cast<float>(to.frame - from.frame);
    if (Distance(from.position, to.position) > kTeleportPerFrame * frames) return from;
    const float share = Clamp01(static_cast<float>(frame - from.frame) / frames);
    const float turn = WrapDegrees(to.angle - from.angle + 180.0f) - 180.0f;
    return {from.frame, from.position + (to.position - from.position) * share, from.angle + turn * share};
}

}  // namespace

void PoseTrack::Add(const Pose& pose) {
    if (!mPoses.empty() && pose.frame <= mPoses.back().frame) return;
    if (mPoses.empty()) mPlayhead = pose.frame - kDelay;
    if (mPoses.size() == kMaxPoses) mPoses.erase(mPoses.begin());
    mPoses.push_back({pose.frame, pose.position, WrapDegrees(pose.angle)});
}

std::optional<Pose> PoseTrack::Advance() {
    if (mPoses.empty()) return std::nullopt;
    const double newest = mPoses.back().frame;
    const double lag = newest - kDelay - mPlayhead;
    mPlayhead = std::min(mPlayhead + (lag > kMaxLag ? lag : 1.0 + lag * kCatchUp), newest);

    while (mPoses.size() > 1 && mPoses[1].frame <= mPlayhead) mPoses.erase(mPoses.begin());
    return mPoses.size() == 1 ? mPoses[0] : Between(mPoses[0], mPoses[1], mPlayhead);
}

}  // namespace engine
