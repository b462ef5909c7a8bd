/*
 * Decides how many objects of each kind a segment asks for, from the level number and random
 * draws. Levels fall into bands that each bring in something new; from the last band on, a
 * weighted draw also picks a level type, which may replace the mixed amounts with a fixed set. The
 * monster share is drawn separately and drifts from a fixed value to a random one as levels rise.
 */
#include "levels/map/SegmentRecipe.h"

#include <array>

#include "levels/map/SingleMapData.h"
#include "utility/OtherTool.h"
#include "utility/QyvMath.h"

namespace brimblet {
namespace {

// The levels at which the climb gains something new.
constexpr int kFirstNails = 3;
constexpr int kFirstGuns = 8;
constexpr int kFirstMovers = 15;
constexpr int kFirstMixed = 25;
constexpr int kFirstTyped = 45;

/// Both ends included.
int Between(int least, int most) {
    // `Random::Int` leaves out its upper bound, hence the extra one.
    return Random::Int(least, most + 1);
}

SegmentRecipe DrawTyped() {
    // The index is the level type. Types 0, 1 and 3 weigh 1 each out of 29, type 2 is never drawn,
    // and type 4 weighs 26 and keeps the mixed amounts.
    constexpr std::array<float, 5> kTypeWeights{1, 1, 0, 1, 26};
    // Drawn in this order, whatever the type then keeps of them.
    SegmentRecipe mixed;
    mixed.growthCount = Between(1, 2);
    mixed.nailBase = Between(5, 11);
    mixed.guns = Between(1, 13);
    mixed.pushBlocks = Between(0, 6);
    mixed.moverSeeds = Between(1, 5);
    mixed.levelType = OtherTool::UnevenRandom(kTypeWeights);
    const int type = mixed.levelType;
    switch (type) {
        case SingleMapData::kPushBlockType:
            // Twenty blocks at three rows each are more than 32 rows can hold, so the pass places
            // as many as fit.
            return {.growthCount = 2, .moverSeeds = 2, .nailBase = 5, .pushBlocks = 20, .levelType = type};
        case SingleMapData::kGunType:
            return {.growthCount = 2, .guns = 20, .nailBase = 10, .levelType = type};
        case SingleMapData::kMazeType: return {.growthCount = 100, .nailBase = 10, .levelType = type};
        default: return mixed;
    }
}

}  // namespace

SegmentRecipe SegmentRecipe::Draw(int level) {
    // Cuts off the fraction: at level 14 the rate 0.15 gives 2, so the band below asks for 3 guns.
    const auto perLevel = [level](float rate) { return static_cast<int>(rate * static_cast<float>(level)); };
    // Each test relies on the ones before it, so the bands must stay in rising order. Fields left
    // out of a recipe are 0.
    if (level < kFirstNails) return {.growthCount = level};
    if (level < kFirstGuns) return {.growthCount = Between(1, 9), .nailBase = Between(1, 4)};
    if (level < kFirstMovers) {
        return {.growthCount = Between(1, 2), .guns = 1 + perLevel(0.15f), .nailBase = 1 + perLevel(0.2f)};
    }
    if (level < kFirstMixed) {
        return {.growthCount = Between(1, 2),
                .moverSeeds = Between(1, 5),
                .guns = 1 + perLevel(0.15f),
                .nailBase = Between(1, 2) + perLevel(0.2f)};
    }
    if (level < kFirstTyped) {
        return {.growthCount = Between(1, 2),
                .moverSeeds = Between(1, 5),
                .guns = Between(1, 4) + perLevel(0.1f),
                .nailBase = Between(1, 6) + perLevel(0.1f)};
    }
    return DrawTyped();
}

float DrawMonsterShare(int level) {
    constexpr float kFirstShare = 0.25f;
    constexpr float kLeastLateShare = 0.3f;
    constexpr float kRampLevels = 70.0f;
    const float lateShare = Random::Float(kLeastLateShare, 1.0f);
    // At level 35 a late share of 0.65 gives 0.45, halfway from 0.25. From level 70 on the drawn
    // share is used as it is.
    return QyvMath::Lerp(kFirstShare, lateShare, Clamp01(static_cast<float>(level) / kRampLevels));
}

}  // namespace brimblet
