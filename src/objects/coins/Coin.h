#pragma once

#include "objects/coins/CoinPickup.h"
#include "utility/Countdown.h"
#include "utility/IPoolUnit.h"

namespace brimblet {

/// A coin of a burst: it is thrown up, bounces or flies to the hero, and blinks before it expires. Its
/// message is that of `CoinRagePool`.
class Coin final : public CoinPickup, public IPoolUnit {
public:
    /// Seconds left; 0 when idle or collected.
    float LifeTime() const { return mLifeTime; }

    void onCreate(PoolMessage values) override;
    void Leaping(PoolMessage values) override;
    void Down(PoolMessage values) override;

    void TriggerEnterByHero() override;
    void InvokeActiveFalse() override { Object().SetActive(false); }

private:
    static constexpr float kBlinkInterval = 0.1f;

    void OnFrame() override;

    void Age();
    void Idle();

    float mLifeTime = 0.0f;
    Countdown mBlink{kBlinkInterval};
};

}  // namespace brimblet
