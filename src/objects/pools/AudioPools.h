#pragma once

#include "utility/Countdown.h"
#include "utility/Pool.h"

// The scene's pools of one-shot sounds. A request is empty or holds the volume.
namespace brimblet {

class MonsterDeathAudioPool : public Pool {
public:
    static inline Handle<MonsterDeathAudioPool> Ins;

private:
    void OnWake() override { Ins = this; }
};

/// A bomb or a saw bursting.
class BulletClickAudioPool : public Pool {
public:
    static inline Handle<BulletClickAudioPool> Ins;

private:
    void OnWake() override { Ins = this; }
};

/// A push block or a crusher arriving.
class StoneClickAudioPool : public Pool {
public:
    static inline Handle<StoneClickAudioPool> Ins;

private:
    void OnWake() override { Ins = this; }
};

class ButtonClickAudioPool : public Pool {
public:
    static inline Handle<ButtonClickAudioPool> Ins;

private:
    void OnWake() override { Ins = this; }
};

/// Queues its requests, so that a burst of coins is heard as a run of notes.
class CoinGetAudioPool : public Pool {
public:
    static inline Handle<CoinGetAudioPool> Ins;

    void Leaping(PoolMessage /*values*/) override { ++audioCount; }

private:
    static constexpr float kInterval = 0.1f;

    void OnWake() override { Ins = this; }
    void OnFrame() override;

    /// Sounds still waiting for their turn.
    int audioCount = 0;
    Countdown audioCountdown{kInterval};
};

}  // namespace brimblet
