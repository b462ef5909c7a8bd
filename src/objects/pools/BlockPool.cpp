/*
 * Places a row with its saws and retires both together, either on request or once the hero is far
 * enough above.
 */
#include "objects/pools/BlockPool.h"

#include "hero/BigBridge.h"
#include "objects/pools/StaticSawsPool.h"
#include "utility/VectorTool.h"

namespace brimblet {

void Block::Leaping(PoolMessage values) {
    constexpr std::size_t kFirstSaw = 2;
    const float y = values[0];
    isLeaping = true;
    mTransform().SetPosition(VectorTool::SetY(mTransform().Position(), y));
    if (values[1] >= 0.5f) return;
    // A message of [10, 0, -1, 2] puts two saws at (-1, 10) and (2, 10).
    for (std::size_t saw = 0; saw < std::min(values.size() - kFirstSaw, kMostSaws); ++saw) {
        unitNeedCallArray[saw] = StaticSawsPool::Ins->Leaping(Vec2(values[kFirstSaw + saw], y));
    }
}

void Block::Down(PoolMessage /*values*/) {
    for (IPoolUnit*& saw : unitNeedCallArray) {
        // Forgetting the saw keeps a second call from retiring it after the pool has reused it.
        if (saw != nullptr) std::exchange(saw, nullptr)->Down({});
    }
    isLeaping = false;
}

void Block::OnFrame() {
    if (!isLeaping) return;
    if (mTransform().Position().y < BigBridge::Value::HeroPosition().y - BigBridge::CAM_BOTTOM_OFFSET_HERO)
        Down({});
}

}  // namespace brimblet
