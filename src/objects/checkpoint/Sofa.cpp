/*
 * Pays out a stock of coins in random bursts, larger for a harder landing, until nothing is left.
 */
#include "objects/checkpoint/Sofa.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "hero/BigBridge.h"
#include "objects/coins/CoinRagePool.h"
#include "utility/OtherTool.h"
#include "utility/QyvMath.h"
#include "utility/VectorTool.h"

namespace brimblet {
namespace {

// A landing at -12 passes both thresholds and gives 3 + 2 coins plus an extra of 0 to 2, so 5 to
// 7. At exactly -5 the impact adds nothing.
int DrawBurst(float force) {
    constexpr float kHardLanding = -10.0f;
    constexpr float kFirmLanding = -5.0f;
    constexpr int kFewestCoins = 3;
    constexpr std::array kExtraWeights{5.0f, 2.0f, 3.0f};
    const int forImpact = static_cast<int>(force < kFirmLanding) + static_cast<int>(force < kHardLanding);
    return kFewestCoins + forImpact + OtherTool::UnevenRandom(kExtraWeights);
}

}  // namespace

void Sofa::Init(int count) {
    constexpr std::array kExtraWeights{4.0f, 4.0f, 3.0f, 3.0f, 2.0f, 2.0f, 1.0f, 1.0f};
    coinCount = count + OtherTool::UnevenRandom(kExtraWeights);
}

void Sofa::Click(float force) {
    if (clickParticle) {
        Transform& puff = clickParticle->Object().GetTransform();
        // Only x follows the hero; the puff keeps its own height and depth.
        puff.SetPosition(VectorTool::SetX(puff.Position(), BigBridge::Value::HeroPosition().x));
        clickParticle->Play();
    }
    // An empty sofa still puffs, but asks for a burst of 0, which requests no coin.
    const int count = std::min(DrawBurst(force), coinCount);
    coinCount -= count;
    const Vec3 from =
        QyvMath::Lerp(coinSpwanLine[0]->Position(), coinSpwanLine[1]->Position(), Random::Float(0.0f, 1.0f));
    CoinRagePool::Ins->Burst(from, count, false);
}

}  // namespace brimblet
