#pragma once

#include <optional>
#include <vector>

#include "levels/map/SingleMapData.h"

namespace brimblet {

/// A map with every choice made: which template stands where, relative to the segment's root, and when it
/// starts. Whoever has the plan can build the same segment.
struct SegmentPlan {
    static constexpr int kMoverTypes = 9;
    static constexpr int kMonsterTypes = 5;
    static constexpr int kGunTypes = 3;

    struct Mover {
        int type;
        Vec3 position;
        Vec3 endPoint;
        bool isVertical;
    };
    struct Block {
        Vec3 position;
        Vec3 scale;
    };
    struct Monster {
        int type;
        Vec3 position;
    };
    struct Nail {
        Vec3 position;
        Vec3 angles;
        float startDelay;
    };
    struct Gun {
        int type;
        Vec3 position;
        Vec3 angles;
        float startDelay;
    };
    struct Push {
        Vec3 position;
        float startDelay;
    };

    std::vector<Mover> movers;
    std::vector<Block> blocks;
    std::vector<Monster> monsters;
    std::vector<Nail> nails;
    std::vector<Gun> guns;
    std::vector<Push> pushes;
    std::optional<Vec3> superStar;

    /// Draws the kinds by the weights of `difficulty`, a level of the single-player climb. Each push block
    /// starts at one of `pushDelaySteps` phases.
    static SegmentPlan Draw(const SingleMapData& map, int difficulty, int pushDelaySteps);
};

}  // namespace brimblet
