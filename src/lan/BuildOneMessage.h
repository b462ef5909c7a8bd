#pragma once

#include <vector>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "utility/Engine.h"

namespace brimblet {

/// One block of the race course as the host built it. Element i of each array of a kind describes the same
/// object; positions are relative to the block's root.
struct BuildOneMessage {
    static constexpr FrameKind kKind{1001};
    /// The builder has this many templates of each.
    static constexpr int kMovementTypes = 9;
    static constexpr int kGunTypes = 3;

    /// The block's number, from 1.
    int buildLevel = 0;
    /// The difficulty that it was generated with; for information only.
    int shownLevel = 0;
    /// The world y of its bottom.
    float currentHeight = 0.0f;

    std::vector<int> movementType;
    std::vector<Vec3> movementLocalPosition;
    std::vector<Vec3> movementEndPoint;
    std::vector<bool> movementIsVertical;

    std::vector<Vec3> rigidLocalPosition;
    std::vector<Vec3> rigidLocalScale;

    std::vector<Vec3> nailLocalPosition;
    std::vector<Vec3> nailLocalAngle;
    std::vector<float> nailStartDelay;

    std::vector<int> gunType;
    std::vector<Vec3> gunLocalPosition;
    std::vector<Vec3> gunLocalAngle;
    std::vector<float> gunStartDelay;

    std::vector<Vec3> pushLocalPosition;
    std::vector<float> pushStartDelay;

    /// None or one; for information only, since the star itself is spawned.
    std::vector<Vec3> superStarLocalPosition;

    void Write(NetWriter& writer) const;
    /// Faults the reader unless the block `IsSound`.
    void Read(NetReader& reader);
    /// It can be built without any further check.
    bool IsSound() const;

    bool operator==(const BuildOneMessage&) const = default;
};

}  // namespace brimblet
