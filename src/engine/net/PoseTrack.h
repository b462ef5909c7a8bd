#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace engine {

/// Where a player's object stood in one frame of that player's clock.
struct Pose {
    std::uint32_t frame = 0;
    Vec3 position{0.0f};
    float angle = 0.0f;

    void Write(NetWriter& writer) const { writer.WriteAll(frame, position, angle); }
    void Read(NetReader& reader) { reader.ReadAll(frame, position, angle); }
};

/// Plays received poses back a little late, so that jitter and a few lost ones do not show.
class PoseTrack {
public:
    /// Frames that playback runs behind the newest pose.
    static constexpr double kDelay = 6.0;

    /// A pose that is no newer than the last is ignored.
    void Add(const Pose& pose);
    /// Moves on by one frame; empty until a pose has arrived.
    std::optional<Pose> Advance();

private:
    std::vector<Pose> mPoses;
    double mPlayhead = 0.0;
};

}  // namespace engine
