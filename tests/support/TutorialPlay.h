#pragma once

#include "support/PlayTest.h"

namespace brimblet::test {

/// Plays the tutorial's course with the three buttons alone. Places are relative to the course's middle.
class TutorialPlay : public PlayTest {
protected:
    /// Starts a game on a new record, and lets the cover open.
    void StartTutorial();

    static int Stage();
    /// Plays from the current stage until `stage` begins; a stage that is not passed fails fatally.
    static void PlayToStage(int stage);
    /// Plays the rest, and waits until the hero is back in the tower.
    static void FinishTutorial();

    static Vec2 At();
    /// Steers there on the ground or in the air, and lets go.
    static void RunTo(float x);
    /// Holds toward a wall until the hero is that high.
    static void ClimbTo(Pad side, float y);
    /// Waits until the hero is at rest.
    static void Settle();

private:
    static void CollectCoins();
    static void JumpFromStep();
    static void JumpTwice();
    static void KickToPillar();
    static void Stomp();
    static void OpenCheckPoint();
    static void BuyShield();
    static void DodgeSpikes();
};

}  // namespace brimblet::test
