/*
 * Hands out a stock of coins, drawn once at the start, one for each bump that finds the last hop
 * finished and the box not yet empty.
 */
#include "objects/checkpoint/GiftCube.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "hero/BigBridge.h"

namespace brimblet {

void GiftCube::OnStart() {
    constexpr int kFewestCoins = 5;
    constexpr int kMostCoins = 14;
    count = Random::Int(kFewestCoins, kMostCoins + 1);
}

void GiftCube::TriggerByHero() {
    if (mHop.IsRunning() || count == 0) return;
    --count;
    mHop.Begin();
    getCoinParticle->Play();
    BigBridge::Audio::CoinGet();
    BigBridge::Event::OnHeroGetCoin(1);
}

}  // namespace brimblet
