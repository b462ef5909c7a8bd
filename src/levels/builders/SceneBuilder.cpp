/*
 * Stacks all the blocks of a climb at once, hidden, and then switches them on and off as the hero
 * rises. Build leaves only the first block active; OnFrame moves one index up for showing and
 * another for hiding, each by at most one block a frame. A second builder instead asks the block
 * pool for its rows.
 */
#include "levels/builders/SceneBuilder.h"

#include <numeric>

#include "hero/BigBridge.h"
#include "objects/pools/BlockPool.h"
#include "utility/OtherTool.h"

namespace brimblet {

void SceneBuilder::Build() {
    constexpr float kCheckPointInset = 0.3f;
    std::vector<std::size_t> indexArray(blockPrefabArray.size());
    std::iota(indexArray.begin(), indexArray.end(), 0);
    OtherTool::RandomSequence(indexArray);

    float currentHeight = BigBridge::SINGLE_LEVEL_SCENE_HEIGHT;
    for (const std::size_t index : indexArray) {
        SceneObject& block = Spawn(blockPrefabArray[index], {.position = {0.0f, currentHeight, 0.0f}});
        currentHeight += block.Get<Block>()->height;
        // A child of the block, so that it is shown and hidden with it.
        Spawn(checkPointPrefab, {.position = {0.0f, currentHeight - kCheckPointInset, 0.0f}})
            .SetParent(&block);
        instanArray.emplace_back(block.SetActive(false));
    }
    if (!instanArray.empty()) instanArray.front()->SetActive(true);
}

void SceneBuilder::OnFrame() {
    constexpr float kShownAhead = 10.0f;
    const auto baseOf = [this](std::size_t index) { return instanArray[index]->Position().y; };
    const float revivalHeight = BigBridge::Value::LastCheckPointPosition().y;
    // Hiding follows the last checkpoint, not the hero: a block stays until the revival point is
    // more than one scene height above its base.
    if (bottomIndex < instanArray.size() &&
        revivalHeight > baseOf(bottomIndex) + BigBridge::SINGLE_LEVEL_SCENE_HEIGHT) {
        instanArray[bottomIndex++]->SetActive(false);
    }
    // With a base at 30, the block appears once the hero is above 20.
    if (topIndex < instanArray.size() &&
        BigBridge::Value::HeroPosition().y > baseOf(topIndex) - kShownAhead) {
        instanArray[topIndex++]->SetActive(true);
    }
}

void SceneBuilderT2::OnStart() {
    constexpr int kRows = 40;
    constexpr float kRowSpacing = 2.0f;
    constexpr float kWithSaws = 0.0f;
    constexpr float kHalfShaft = 3.0f;
    const auto anywhere = [] { return Random::Float(-kHalfShaft, kHalfShaft); };
    for (int row = 1; row <= kRows; ++row) {
        BlockPool::Ins->Leaping({kRowSpacing * static_cast<float>(row), kWithSaws, anywhere(), anywhere()});
    }
}

}  // namespace brimblet
