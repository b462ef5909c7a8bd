#pragma once

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The coin counter, which rolls toward the balance. While the game is stopped it shows the balance itself.
class GameDataUI final : public QyvBehaviour {
public:
    Handle<Text> coinText;
    /// Each emits one particle a step. Both are optional.
    Handle<ParticleSystem> coinGet;
    Handle<ParticleSystem> coinLose;

private:
    void OnStart() override { OnEnable(); }
    void OnEnable() override;
    void OnFrame() override;

    Countdown particleCountdown{0.1f};
    int currentShown = 0;
};

}  // namespace brimblet
