#pragma once

#include <array>
#include <string_view>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Gives up a few of the coins lost in it each time the hero lands on it.
class Sofa final : public QyvBehaviour {
public:
    /// The hero knows a sofa by this name of the object that carries both its collider and this behaviour.
    static constexpr std::string_view kObjectName = "sofa";

    /// The ends of the line from which the coins burst.
    std::array<Handle<Transform>, 2> coinSpwanLine;
    /// Optional.
    Handle<ParticleSystem> clickParticle;

    /// Fills it with `count` coins and up to seven more.
    void Init(int count);
    /// The hero landed with the vertical speed `force`, which is negative.
    void Click(float force);

    int CoinCount() const { return coinCount; }

private:
    int coinCount = 5;
};

}  // namespace brimblet
