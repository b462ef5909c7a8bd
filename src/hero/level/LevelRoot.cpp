/*
 * Registers level segments by number and destroys each one whose root sinks below the lowest
 * height still needed.
 */
#include "hero/level/LevelRoot.h"

#include "hero/BigBridge.h"
#include "lan/NetGameProcess.h"

namespace brimblet {
namespace {

constexpr float kMargin = 4.0f;

/// Segments whose roots lie below this height are out of reach for good.
float LowestKeptHeight() {
    constexpr float kHeight = BigBridge::SINGLE_LEVEL_HEIGHT;
    if (!NetGameProcess::singleton) return BigBridge::Value::LastCheckPointPosition().y - kHeight - kMargin;
    // At level 5 this is three level heights less the margin.
    return static_cast<float>(NetGameProcess::singleton->heroCurrentLevel - 2) * kHeight - kMargin;
}

}  // namespace

void LevelRoot::SetLevel(int newLevel) {
    // Must run before `level` changes, because the old entry is found by the old number.
    Unregister();
    level = newLevel;
    rootTransform[level] = mTransform();
}

void LevelRoot::OnFrame() {
    if (Object().Position().y < LowestKeptHeight()) Object().Destroy();
}

void LevelRoot::Unregister() {
    const auto entry = rootTransform.find(level);
    // A later segment may have taken over this level's entry, which must survive this one's
    // removal.
    if (entry != rootTransform.end() && entry->second == &mTransform()) rootTransform.erase(entry);
}

}  // namespace brimblet
