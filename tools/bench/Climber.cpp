/*
 * Brings the hero to a wanted level of the scene "Game" and keeps it running there. ArriveAt
 * writes the archive, loads the scene and climbs the last levels; EnterMidSegment then picks an
 * open spot and holds the hero on it until the scene has settled; Steer, called before each frame,
 * drives the keys. The spot and the pool flag are shared by these calls, so Steer relies on an
 * earlier EnterMidSegment.
 */
#include "bench/Climber.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "drive/Climb.h"
#include "drive/Controls.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "progress/Archive.h"
#include "utility/Layers.h"
#include "utility/SceneNames.h"

namespace brimblet::bench::Climber {
namespace {

/// Where the hero entered the middle of its segment.
Vec2 gSpot{0.0f};
// Cleared by each load of the scene, so that the long filling is done once per load.
bool gPoolsAreFull = false;

// A diagonal cast through the point, from 0.2 below and left of it to 0.2 above and right. One
// slot for hits is enough, since a single hit already means the cell is taken.
bool IsOpen(Vec2 point) {
    constexpr float kReach = 0.2f;
    const Ray ray{point - Vec2{kReach}, Vec2{1.0f}, 2 * Magnitude(Vec2{kReach}), layers::kSolid};
    RayHit hit;
    return Physics::CastRay(ray, {&hit, 1}).empty();
}

/// Every row of a segment has an open cell, unless a mover or a push block is passing through it.
Vec2 OpenSpot() {
    // Height of the middle of the obstacles above the level's origin. From there the search goes
    // upwards row by row, and in each row outwards from the centre, left before right: 6 rows of
    // 12 cells.
    constexpr float kMiddle = BigBridge::SINGLE_LEVEL_HEIGHT - BigBridge::SINGLE_LEVEL_SCENE_HEIGHT / 2;
    constexpr std::array kRows{0.25f, 0.75f, 1.25f, 1.75f, 2.25f, 2.75f};
    for (const float y : kRows) {
        for (const float x : kRows) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 spot = drive::LevelOrigin() + Vec2{side * x, kMiddle + y};
                if (IsOpen(spot)) return spot;
            }
        }
    }
    throw std::runtime_error("no room for the hero in mid-segment");
}

void SetKey(Key key, bool down) {
    // Feeds changes only, so a key that stays down over many frames is pressed once.
    if (down != Input::KeyHeld(key)) (down ? Input::Feed::KeyDown : Input::Feed::KeyUp)(key);
}

}  // namespace

void ArriveAt(int level) {
    constexpr int kApproach = 2;
    Input::Feed::LiftAll();
    Archive::SetHasTutorial(true);
    // The scene takes its start from the archive, so this comes before the load: for level 10 the
    // checkpoint is 8, and two climbs do the rest.
    Archive::SetCheckPointLevel(level - kApproach);
    Archive::SetHighestLevel(level - kApproach);
    World::LoadSceneNow(scenes::Game);
    gPoolsAreFull = false;
    Climb(kApproach);
}

void Climb(int levels) {
    for (; levels > 0; --levels) {
        drive::ProtectHero();
        drive::ClimbLevel();
    }
}

int Level() {
    return World::SceneName() == scenes::Game ? BigBridge::Value::HeroLevel() : 0;
}

void EnterMidSegment() {
    // Long enough for the camera to arrive, and for the monsters that begin on a hazard to be gone.
    constexpr int kSettlingFrames = 60;
    Input::Feed::LiftAll();
    // Filling steps hundreds of frames, in which movers travel, so the open spot is looked for
    // afterwards.
    if (!std::exchange(gPoolsAreFull, true)) drive::FillPools();
    gSpot = OpenSpot();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        // Placed again before each frame, or the hero would drift from the spot while the scene
        // settles.
        drive::Place(gSpot);
        drive::ProtectHero();
        World::RunFrame();
    }
}

void Steer() {
    constexpr int kRunFrames = 40;
    constexpr int kJumpEvery = 25;
    constexpr float kFarthest = 4.0f;
    if (Distance(Vec2(BigBridge::Value::HeroPosition()), gSpot) > kFarthest) drive::Place(gSpot);

    // Left in frames 0 to 39, right in 40 to 79, and so on. Space is down for one frame in 25, and
    // the next call lets it go.
    const bool left = Clock::Frame() / kRunFrames % 2 == 0;
    SetKey(Key::Left, left);
    SetKey(Key::Right, !left);
    SetKey(Key::Space, Clock::Frame() % kJumpEvery == 0);
    drive::ProtectHero();
}

}  // namespace brimblet::bench::Climber
