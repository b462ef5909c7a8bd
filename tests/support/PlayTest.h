#pragma once

#include "engine/scene/Template.h"
#include "hero/Hero.h"
#include "support/GameTest.h"

namespace brimblet::test {

/// The scene "Game", played by fingers on its three buttons.
class PlayTest : public GameTest {
protected:
    enum class Pad { Left, Right, Jump };

    /// Where the centre of a hero that rests on a surface is, from that surface.
    static constexpr float kHeroClearance = 0.24f;

    /// Starts a game with the tutorial done, and lets the cover open and the hero land, and closes the quest
    /// panel. To start from another record, `Boot()` and change the `Archive` first.
    void StartGame();
    /// The same in an empty shaft: no segment is left or will be built. The ground's top is `kFloorTop`.
    void StartInEmptyShaft();

    /// A finger goes on to the button, or leaves it, from the next frame on.
    static void Down(Pad pad);
    static void Up(Pad pad);
    /// Keeps a finger on the button for that long.
    static void HoldFor(Pad pad, float seconds);
    /// A finger on the jump button for one frame, and off it for one.
    static void Jump();
    /// Waits until a dead hero may retry, and touches the screen.
    static void Retry();

    static Hero& TheHero() { return *Hero::Ins; }
    static Vec2 HeroAt() { return TheHero().Object().Position(); }
    static void Place(Vec2 position);
    /// Steps for that long, and returns the greatest height that the hero reached.
    static float Apex(float seconds);

    /// A rigid block between two corners.
    static SceneObject& AddBlock(Vec2 min, Vec2 max);
};

}  // namespace brimblet::test
