#pragma once

#include <cstddef>

#include "utility/Pool.h"

namespace brimblet {

/// The scene's pool of `Coin` units. One request is a whole burst, which takes over the oldest coins still
/// out.
class CoinRagePool final : public Pool {
public:
    /// The layout of a message. The last value is optional; above 0.1 the coins fly to the hero.
    enum Slot : std::size_t { kX, kY, kCount, kPulled };

    static inline Handle<CoinRagePool> Ins;

    void Leaping(PoolMessage values) override {
        for (int i = 0; static_cast<float>(i) < values[kCount]; ++i) Request(values);
    }
    void Burst(Vec3 from, int count, bool toHero) {
        Leaping({from.x, from.y, static_cast<float>(count), toHero ? 1.0f : 0.0f});
    }

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
