#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "objects/checkpoint/CheckPointGate.h"

namespace brimblet {

class CubeShinShowup;

/// A level's checkpoint. It opens when the hero enters the level, becomes the revival point (except in a
/// race), and then offers a sofa and shields.
class CheckPoint final : public CheckPointGate {
public:
    /// The places in `doubleLifeStoreShowUp`. A race keeps the coin box alone.
    enum Store { kVideoStore, kCoinStore };

    std::array<Handle<CubeShinShowup>, 2> doubleLifeStoreShowUp;

    int Level() const { return mLevel; }
    /// Before it starts.
    void SetLevel(int level) { mLevel = level; }

    /// Opens the started checkpoint of that level, if there is one.
    static void SetCheckPointToLevel(int level) { levelCheckAction.Emit(level); }
    void SetCheckPointWithLevel(int level);
    void SetCheckPointToThis() override;
    void DoubleLifeStoreShowUp();

private:
    void OnStart() override;

    static inline Signal<int> levelCheckAction;
    int mLevel = 0;
};

}  // namespace brimblet
