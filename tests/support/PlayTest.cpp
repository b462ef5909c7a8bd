/*
 * Brings the game to a playable state and steers the hero through touches on the on-screen pads.
 * StartInEmptyShaft builds on StartGame and then clears the levels, so that a test can lay out its
 * own blocks. Timing counts in whole frames, as in the base class.
 */
#include "support/PlayTest.h"

#include "content/tower/TowerPieces.h"
#include "drive/Controls.h"
#include "engine/platform/Screen.h"
#include "hero/BigBridge.h"
#include "hero/PlayerInput.h"
#include "hero/level/LevelRoot.h"
#include "levels/builders/SceneBuilderRandomMode.h"
#include "objects/coins/Coin.h"
#include "progress/Archive.h"
#include "utility/SceneNames.h"

namespace brimblet::test {
namespace {

constexpr int kFirstFinger = 100;
constexpr float kOpeningSeconds = 1.5f;
/// The part of that which is left for the quest panel to go.
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void PlayTest::StartGame() {
    // No scene name means that the application has not been started; a test may have booted it
    // already.
    if (World::SceneName().empty()) Boot();
    Archive::SetHasTutorial(true);
    World::LoadSceneNow(scenes::Game);
    StepSeconds(kOpeningSeconds - kClosingSeconds);
    Press(Key::Escape);
    // Press has used two frames, which are taken off here: 1 second, the key and the rest make 1.5
    // seconds in all.
    StepSeconds(kClosingSeconds - 2 * Clock::kFrame);
}

void PlayTest::StartInEmptyShaft() {
    StartGame();
    // The builders are switched off first, so that they do not build on while the levels are
    // removed.
    for (auto* builder : World::FindAll<SceneBuilderRandomMode>()) builder->SetEnabled(false);
    for (const LevelRoot* root : World::FindAll<LevelRoot>()) root->Object().Destroy();
    // Those that the hero shook out of the sofa on landing.
    for (Coin* coin : World::FindAll<Coin>()) coin->Down({});
    StepSeconds(1.0f);
}

void PlayTest::Down(Pad pad) {
    const Rect area = Find<PlayerInput>().AreaOf(static_cast<PlayerInput::Pad>(pad));
    // Each pad has a finger of its own, counted from 100, so pads can be held together and Up
    // lifts the right one.
    Input::Feed::Touch(kFirstFinger + static_cast<int>(pad), area.Center());
}

void PlayTest::Up(Pad pad) {
    Input::Feed::Lift(kFirstFinger + static_cast<int>(pad));
}

void PlayTest::HoldFor(Pad pad, float seconds) {
    Down(pad);
    StepSeconds(seconds);
    Up(pad);
}

void PlayTest::Jump() {
    HoldFor(Pad::Jump, Clock::kFrame);
    // The lift takes effect in this frame.
    Step();
}

void PlayTest::Retry() {
    // A failed assertion leaves just this method: the tap is skipped, but the calling test goes
    // on.
    ASSERT_TRUE(StepUntil(BigBridge::State::ReadyForRetry, 1.0f));
    Tap(Screen::Size() * 0.5f);
}

void PlayTest::Place(Vec2 position) {
    drive::Place(position);
}

float PlayTest::Apex(float seconds) {
    // Starts from the present height, so a hero that falls gives the height it began at.
    float apex = HeroAt().y;
    // Unscaled time lets the loop end even when game time is slowed or stopped.
    for (const float end = Clock::UnscaledNow() + seconds; Clock::UnscaledNow() < end;) {
        Step();
        apex = std::max(apex, HeroAt().y);
    }
    return apex;
}

SceneObject& PlayTest::AddBlock(Vec2 min, Vec2 max) {
    // Corners (1, 2) and (4, 3) give a centre of (2.5, 2.5) and a scale of 3 by 1.
    SceneObject& block = Spawn(content::RigidBlockTemplate(), {{(min + max) * 0.5f, 0.0f}});
    block.GetTransform().SetLocalScale({max - min, 1.0f});
    return block;
}

}  // namespace brimblet::test
