#pragma once

#include "utility/IPoolUnit.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Plays its object's sound source from the start, unless the player has switched sound off. A message
/// holds the volume, or is empty to keep the last one.
class AudioPoolUnit : public QyvBehaviour, public IPoolUnit {
public:
    void onCreate(PoolMessage /*values*/) override {}
    void Leaping(PoolMessage values) override;
    void Down(PoolMessage /*values*/) override {}
};

/// Each coin that follows another quickly sounds a little higher.
class CoinGetAudioPoolUnit : public AudioPoolUnit {
public:
    void Leaping(PoolMessage values) override;

private:
    static inline float lastAudioTime = -100.0f;
    static inline int audioComboCount = 0;
};

}  // namespace brimblet
