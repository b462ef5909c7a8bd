#pragma once

#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Writes the coin balance once a second of game time. It stands in every scene where coins change.
class CoinSave : public QyvBehaviour {
private:
    static constexpr float kSaveSeconds = 1.0f;

    void OnFrame() override;

    Countdown saveInterval{kSaveSeconds};
};

}  // namespace brimblet
