/*
 * Reuses a fixed set of slots in turn, and judges by the oldest segment whether another is due.
 */
#include "levels/builders/SegmentRing.h"

#include "hero/BigBridge.h"

namespace brimblet {

bool SegmentRing::IsNextDue() const {
    constexpr float kLeftBehind = 2.0f * BigBridge::SINGLE_LEVEL_HEIGHT;
    // The slot to be filled next holds the oldest segment.
    const SceneObject* oldest = instanArray[currentFocus].Get();
    return oldest == nullptr || oldest->Position().y < BigBridge::Value::HeroPosition().y - kLeftBehind;
}

void SegmentRing::Push(SceneObject& root) {
    instanArray[currentFocus] = root;
    currentFocus = (currentFocus + 1) % MAX_BLOCK_COUNT;
    currentHeight += BigBridge::SINGLE_LEVEL_HEIGHT;
}

}  // namespace brimblet
