#pragma once

#include <array>

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Opens the art styles as the player climbs, looking twice a second of game time.
class SkinUnlock : public QyvBehaviour {
public:
    /// Entry i is the level that opens art style i + 1.
    static constexpr std::array SceneSkinUnlockCondition{25,  50,  75,  100, 125, 150,
                                                         175, 200, 225, 250, 275, 300};
    /// No hero skin opens by height.
    static constexpr std::array<int, 0> HeroSkinUnlockCondition{};

    static inline Handle<SkinUnlock> Ins;

private:
    static constexpr float kCheckSeconds = 0.5f;

    void OnWake() override { Ins = this; }
    void OnFrame() override;

    Countdown updateCountdown{kCheckSeconds};
};

}  // namespace brimblet
