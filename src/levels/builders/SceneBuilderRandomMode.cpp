/*
 * Draws a plan for each level, builds it at the ring's height and pushes it, which raises that
 * height for the next; OnFrame repeats this whenever the ring calls for a segment.
 */
#include "levels/builders/SceneBuilderRandomMode.h"

#include "levels/map/RandomMap.h"
#include "progress/Archive.h"

namespace brimblet {

void SceneBuilderRandomMode::BuildAtStart() {
    // Fills each slot of the ring: with a checkpoint level of 5, levels 5, 6 and 7 are built here.
    for (std::size_t slot = 0; slot < SegmentRing::MAX_BLOCK_COUNT; ++slot) BuildOne();
}

SceneObject& SceneBuilderRandomMode::BuildOne() {
    constexpr int kPushDelaySteps = 2;
    if (buildLevel == -1) buildLevel = Archive::CheckPointLevel();
    const int level = buildLevel++;

    const auto plan =
        SegmentPlan::Draw(RandomMap::GetSingleMapWithDefaultRandom(level), level, kPushDelaySteps);
    SceneObject& root =
        BuildSegment(plan, level, mSegments.CurrentHeight(), level == Archive::CheckPointLevel());
    for (const auto& monster : plan.monsters) PlaceMonster(root, monster, level);
    if (plan.superStar) PlaceSuperStar(root, *plan.superStar);
    mSegments.Push(root);
    return root;
}

void SceneBuilderRandomMode::OnStart() {
    RandomMap::Init();
    BuildAtStart();
}

void SceneBuilderRandomMode::OnFrame() {
    if (mSegments.IsNextDue()) BuildOne();
}

}  // namespace brimblet
