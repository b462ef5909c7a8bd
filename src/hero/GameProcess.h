#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The state of the round in a game scene. Others read it, and change it only through `BigBridge::Event`.
class GameProcess : public QyvBehaviour {
public:
    /// The values of `MainState`.
    static constexpr int kPlaying = 1;
    static constexpr int kHeroDead = 4;
    static constexpr int kReadyForRetry = 5;

    static inline Handle<GameProcess> Ins;

    /// Seconds of game time since the round began. A race client sets it to the host's.
    float Time = 0.0f;

    int MainState() const { return mMainState; }
    bool ReadyForRetry() const { return mMainState == kReadyForRetry; }
    int HeroLevel() const { return mHeroLevel; }
    int CheckPointLevel() const { return mCheckPointLevel; }
    /// Where a single player revives.
    Vec3 LastCheckPointPosition() const { return mLastCheckPointPosition; }
    /// Deaths since the hero last entered a new level.
    int DeathCountInSingleLevel() const { return mDeathCountInSingleLevel; }

    void GetNewLevel(int level);
    void GetNewCheckPoint(int level, Vec3 position);
    void OnHeroDeath();
    void OnHeroDeathAnimPlayOver();
    void Retry();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void ReportLevelsClimbed() const;

    int mMainState = kPlaying;
    int mHeroLevel = 0;
    int mCheckPointLevel = 0;
    int mDeathCountInSingleLevel = 0;
    Vec3 mLastCheckPointPosition{0.0f};
};

}  // namespace brimblet
