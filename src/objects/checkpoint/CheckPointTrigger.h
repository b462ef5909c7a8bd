#pragma once

#include <array>
#include <span>

#include "objects/checkpoint/PriceBox.h"

namespace engine {
class TextMesh;
}

namespace brimblet {

class CheckPoint;

/// What the boxes that sell a checkpoint share, in the climb and in the tutorial.
class CheckPointBox : public PriceBox {
public:
    /// The mesh's height over the box's object.
    static constexpr float kMeshY = 1.25f;

    /// False: it asks for a video.
    bool isCoinType = true;
    /// Coin boxes only.
    Handle<TextMesh> coinCheckpointText;

protected:
    CheckPointBox() : PriceBox(kMeshY) {}

    /// While false, the price is left as it was last drawn.
    virtual bool ShowsPrice() const { return true; }
    /// The entry for the number of checkpoints bought today; the last holds from there on.
    static int PriceToday(std::span<const int> prices);
    /// One more bought today, unless a video paid for it.
    static void CountPurchase(int coins);

private:
    void OnFrame() override;
    bool TakesCoins() const override { return isCoinType; }

    Countdown adCheckInterval{1.0f};
    Countdown coinTextUpdateCountdown{0.5f};
};

/// A box that sells the opening of a checkpoint that the hero has not reached yet.
class CheckPointTrigger final : public CheckPointBox {
public:
    static constexpr std::array CheckpointPrice{0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    static inline float TriggerLock = kUnlocked;

    Handle<CheckPoint> parentCheckpoint;

    void TriggerByHero() override;

private:
    int Price() const override { return PriceToday(CheckpointPrice); }
    float& Lock() const override { return TriggerLock; }
    void Deliver(int coins) override;
    bool ShowsPrice() const override;
};

}  // namespace brimblet
