#pragma once

#include <array>
#include <vector>

#include "objects/checkpoint/CheckPointGate.h"
#include "objects/checkpoint/CheckPointTrigger.h"
#include "objects/checkpoint/DoubleLifeButton.h"
#include "objects/coins/CoinPickup.h"
#include "objects/monsters/Walker.h"

// The tutorial's twins of the climb's objects. Each holds only what differs.
namespace brimblet {

class TutorialNail;

/// A slow walker that no fall kills, and that is revived for the next visit.
class Monster_Tutorial final : public Walker {
public:
    /// Retracted by its death.
    std::vector<Handle<TutorialNail>> nailArray;

    Monster_Tutorial() : Walker(kTurnPause) {}

private:
    static constexpr float kTurnPause = 0.5f;

    float ChooseSpeed() const override { return kSlowest; }
    void CheckEdge() override;
    void ChildDeath() override;
    bool IsRevivable() const override { return true; }
};

/// Moves the tutorial's revival point, and leaves the round and the record alone.
class TutorialCheckPoint final : public CheckPointGate {
public:
    /// Retracted by its opening.
    std::vector<Handle<TutorialNail>> nailArray;

    void SetCheckPointToThis() override;

private:
    void OnStart() override;
};

/// Free, but it counts among the day's checkpoints. A video box only refuses.
class TutorialCheckPointTrigger final : public CheckPointBox {
public:
    static constexpr std::array CheckpointPrice{0, 0, 0};
    static inline float TriggerLock = kUnlocked;

    Handle<TutorialCheckPoint> parentCheckpoint;

    void TriggerByHero() override;

private:
    int Price() const override { return PriceToday(CheckpointPrice); }
    float& Lock() const override { return TriggerLock; }
    void Deliver(int coins) override;
    bool OffersVideo() const override { return false; }
    void RefuseCoins() override;
};

/// A video box only refuses.
class TutorialDoubleLifeButton final : public DoubleLifeButton {
public:
    static inline float TriggerLock = kUnlocked;

private:
    float& Lock() const override { return TriggerLock; }
    bool OffersVideo() const override { return false; }
};

/// Stays where it is placed, and is gone for good once collected.
class TutorialCoin final : public CoinPickup {
public:
    void InvokeActiveFalse() override { Object().Destroy(); }
};

}  // namespace brimblet
