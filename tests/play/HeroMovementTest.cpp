/*
 * Measures how the hero runs, jumps, climbs and rides on special surfaces, using positions alone
 * and not the speeds that the game keeps internally. SpeedOver gives a mean speed and Apex the
 * highest point of a stretch of time; both advance the world, so the order of the checks is part
 * of each scenario. Blocks are added to an empty shaft to build the floors, gaps and ledges. The
 * last test drops the fixed scenarios and sends random presses through a random maze.
 */
#include <random>

#include "content/tower/TowerPieces.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "hero/BigBridge.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/ElasticityPlatform.h"
#include "objects/blocks/NotSafePlatform.h"
#include "objects/blocks/RigidBox.h"
#include "support/PlayTest.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::test {
namespace {

using content::kFloorTop;

class HeroMovement : public PlayTest {
protected:
    static constexpr float kStanding = kFloorTop + kHeroClearance;
    // The hero's x when it touches the right wall, the sideways counterpart of kStanding.
    static constexpr float kAtRightWall = content::kShaftHalfWidth - kHeroClearance;

    void SetUp() override { StartInEmptyShaft(); }

    // Steps the world by that many frames and divides the distance covered by the time. Being
    // pushed, carried or blocked is therefore included. The number of frames must be above zero,
    // as it is a divisor.
    static Vec2 SpeedOver(int frames) {
        const Vec2 from = HeroAt();
        Step(frames);
        return (HeroAt() - from) / (static_cast<float>(frames) * Clock::kFrame);
    }
};

TEST_F(HeroMovement, AnswersATouchInTheNextFrameRunsAtFullSpeedAndStopsAtOnce) {
    Place({-2.5f, kStanding});
    Down(Pad::Right);
    EXPECT_GT(SpeedOver(1).x, 0.5f);
    // Leaves the run-up out of the average below.
    Step(6);
    EXPECT_NEAR(SpeedOver(20).x, 4.5f, 0.01f);
    Up(Pad::Right);
    EXPECT_EQ(SpeedOver(1).x, 0.0f);

    Down(Pad::Jump);
    EXPECT_GT(SpeedOver(1).y, 6.5f);
}

TEST_F(HeroMovement, OfTwoHeldDirectionsTheLaterWins) {
    for (const auto& [first, second, speed] :
         {std::tuple{Pad::Left, Pad::Right, 4.5f}, {Pad::Right, Pad::Left, -4.5f}}) {
        Down(first);
        // Keeps the two presses in separate frames, so that there is a later one.
        Step(2);
        Down(second);
        Step(15);
        EXPECT_NEAR(SpeedOver(2).x, speed, 0.01f);
        Up(first);
        Up(second);
        Step(2);
    }
}

TEST_F(HeroMovement, JumpsOnceFromTheGroundAndOnceInTheAir) {
    Jump();
    EXPECT_NEAR(Apex(1.0f) - kStanding, 1.4f, 0.05f);

    Jump();
    Step(21);
    Jump();
    // The third press comes while the hero is still in the air. One more jump would carry it
    // beyond 2.7, which is what two reach.
    Step(21);
    Jump();
    EXPECT_NEAR(Apex(1.5f) - kStanding, 2.7f, 0.05f);
}

TEST_F(HeroMovement, ClimbsAWallAndGetsOverItsLedge) {
    AddBlock({1, kFloorTop}, {3, 4});
    Down(Pad::Right);
    StepSeconds(0.5f);
    EXPECT_NEAR(SpeedOver(30).y, 3.0f, 0.31f) << "3, less one frame of gravity";
    // Right stays down until the hero is past the top at 4, since that push is what takes it on to
    // the ledge.
    StepSeconds(1.1f);
    Up(Pad::Right);
    StepSeconds(1.0f);
    EXPECT_GT(HeroAt().x, 1.3f);
    EXPECT_NEAR(HeroAt().y, 4 + kHeroClearance, 0.03f);
}

TEST_F(HeroMovement, JumpsAwayFromAWall) {
    Place({kAtRightWall, 5});
    // Gives the hero time to make contact with the wall, without which the press would be an
    // ordinary air jump.
    Step(2);
    Down(Pad::Left);
    Down(Pad::Jump);
    const Vec2 speed = SpeedOver(1);
    EXPECT_NEAR(speed.x, -4.5f, 0.01f);
    EXPECT_NEAR(speed.y, 6.7f, 0.01f);
}

TEST_F(HeroMovement, AWallJumpUnderACeilingShootsSidewaysRoundTheOverhang) {
    // Sticks out 0.5 from the right wall, so a hero climbing that wall is stopped below it at 2.
    AddBlock({2.5f, 2}, {3, 2.5f});
    Place({kAtRightWall, 1});
    Down(Pad::Right);
    StepSeconds(1.0f);
    ASSERT_NEAR(HeroAt().y, 2 - kHeroClearance, 0.02f);

    Down(Pad::Jump);
    // Nearly twice the running speed of 4.5, although Right is still held towards the wall.
    EXPECT_LT(SpeedOver(1).x, -8.0f);
    // Clear of the block's edge at 2.5, so the air jump that follows can rise past it, and the
    // held Right can bring the hero back above.
    EXPECT_TRUE(StepUntil([] { return HeroAt().x < 2.3f; }, 0.2f));
    Up(Pad::Jump);
    Step(1);
    Jump();
    EXPECT_GT(Apex(1.0f), 2.5f + kHeroClearance);
}

TEST_F(HeroMovement, PassesGapsOfOneCellBothWays) {
    // Leaves two passages 0.5 wide: one along the floor under the block, and one upright between
    // its side at 2.5 and the wall.
    AddBlock({0.5f, kFloorTop + 0.5f}, {2.5f, 3});
    Place({0, kStanding});
    Down(Pad::Right);
    ASSERT_TRUE(StepUntil([] { return HeroAt().x > 1.5f; }, 1.0f));
    Jump();
    EXPECT_NEAR(HeroAt().y, kStanding, 0.02f) << "there is no room to jump";

    ASSERT_TRUE(StepUntil([] { return HeroAt().y > 2.5f; }, 2.0f)) << "up the chimney by the wall";
    Up(Pad::Right);
    StepSeconds(1.5f);
    // Back at the foot of the chimney, 0.6 seconds at 4.5 make 2.7 units, enough to get well under
    // the block again.
    HoldFor(Pad::Left, 0.6f);
    EXPECT_LT(HeroAt().x, 2.0f);
    EXPECT_NEAR(HeroAt().y, kStanding, 0.03f);
    EXPECT_FALSE(TheHero().IsDeath());
}

TEST_F(HeroMovement, CrossesTheSeamsOfFloorsAndWallsWithoutAStumble) {
    // Twelve cells of 0.5 form a floor from -3 to 3 with its top at 1.5, and a wall at x 2.5 that
    // rises from there to 7.5. Each joint between two cells is a place where the hero could catch.
    for (int cell = 0; cell < 12; ++cell) {
        const float at = 0.5f * static_cast<float>(cell);
        AddBlock({at - 3, 1}, {at - 2.5f, 1.5f});
        AddBlock({2.5f, at + 1.5f}, {3, at + 2});
    }
    Place({-2.7f, 1.5f + kHeroClearance});
    Down(Pad::Right);
    Step(6);
    while (HeroAt().x < 2.1f) ASSERT_NEAR(SpeedOver(1).x, 4.5f, 0.2f) << "at x " << HeroAt().x;
    // Skips the change from running to climbing, where neither speed is steady.
    Step(6);
    while (HeroAt().y < 7) ASSERT_NEAR(SpeedOver(1).y, 2.7f, 0.2f) << "at y " << HeroAt().y;
}

TEST_F(HeroMovement, IsCarriedBouncedAndDroppedByTheSpecialSurfaces) {
    AddBlock({-3, 4}, {3, 5}).Add<ConveyorBelts>().Speed = {1.5f, 0};
    Place({-2, 5 + kHeroClearance});
    Step(2);
    // No key is held, so the whole speed comes from the belt.
    EXPECT_NEAR(SpeedOver(20).x, 1.5f, 0.01f);

    AddBlock({-3, 9}, {3, 10}).Add<ElasticityPlatform>();
    Place({0, 10.5f});
    EXPECT_NEAR(Apex(2.0f), 11.3f, 0.15f);
    // Just above the height at which the hero touches down on the surface at 10; two frames later
    // it has bounced, and the press counts as late.
    ASSERT_TRUE(StepUntil([] { return HeroAt().y < 10.33f; }));
    Step(2);
    Jump();
    EXPECT_NEAR(Apex(0.8f), 15.2f, 0.3f) << "a press just after the bounce";
    // Uses up the air jump. Otherwise the next press would be spent in the air at once instead of
    // strengthening the coming bounce.
    Jump();
    ASSERT_TRUE(StepUntil([] { return HeroAt().y < 11; }));
    Jump();
    EXPECT_NEAR(Apex(1.0f), 15.0f, 0.3f) << "a press just before it, with the air jump spent";

    // The Handle shows when the platform is destroyed: it has to hold for 0.9 seconds and be gone
    // after 1.1.
    const Handle<SceneObject> crumbling = AddBlock({-3, 19}, {3, 20}).Add<NotSafePlatform>().Object();
    Place({0, 20 + kHeroClearance});
    StepSeconds(0.9f);
    EXPECT_TRUE(crumbling);
    StepSeconds(0.2f);
    EXPECT_FALSE(crumbling);
}

TEST_F(HeroMovement, KicksALooseBoxThatItJumpsOff) {
    SceneObject& box = AddBlock({1, 4}, {2, 6}).SetTag(tags::Push).SetLayer(layers::Push);
    // No gravity and a frozen y leave the box free to move only sideways.
    box.Add<Body>(BodySettings{.gravityScale = 0, .frozen = {.y = true}});
    const auto& belts = box.Add<ConveyorBelts>();
    box.Add<RigidBox>();
    Place({0.7f, 5});
    Step(1);
    Jump();
    // The kick shows in the belt's speed, positive because the hero is on the left. With a frame
    // of 0.02 seconds, for example, it would be 1.6.
    EXPECT_NEAR(belts.Speed.x, 0.8f * 100 * Clock::kFrame, 0.01f);
}

TEST_F(HeroMovement, RandomInputAmongBlocksNeverCrushesTrapsOrLosesTheHero) {
    constexpr int kRows = 24;
    // A fixed seed repeats the same maze and the same presses, so the frame number in a failure
    // message can be reached again.
    std::mt19937 random(7);
    // The first block is a lid 12 above the floor, over the 24 rows of 0.5, so the hero can't
    // climb out.
    std::vector<Rect> blocks{{-3, kFloorTop + 0.5f * kRows, 6, 1}};
    for (int cell = 0; cell < 12 * kRows; ++cell) {
        // The remainder gives the column and the quotient the row: cell 30 is column 6 of row 2,
        // at x 0 and 1 above the floor.
        const Rect block{0.5f * static_cast<float>(cell % 12) - 3,
                         kFloorTop + 0.5f * static_cast<float>(cell / 12), 0.5f, 0.5f};
        if (random() % 5 == 0) blocks.push_back(block);
    }
    for (const Rect& block : blocks) AddBlock(block.Min(), block.Max());
    // Clamping gives the block's point nearest to the hero, which is the hero's own position when
    // it is inside, at distance 0. The margin of 0.15 is smaller than the hero's clearance, so
    // merely touching a block doesn't count.
    const auto inBlock = [&blocks](Vec2 point) {
        return std::any_of(blocks.begin(), blocks.end(), [point](const Rect& block) {
            return Distance(point, Vec2{std::clamp(point.x, block.x, block.Max().x),
                                        std::clamp(point.y, block.y, block.Max().y)}) < 0.15f;
        });
    };

    for (int frame = 0; frame < 36000; ++frame) {
        // Now and then it starts afresh in some free cell, so that it sees all of the maze.
        for (bool placed = frame % 300 != 0; !placed; placed = !inBlock(HeroAt())) {
            // Picks the middle of one of twelve columns, from -2.75 to 2.75, and the loop draws
            // again while that spot is blocked. Over 36000 frames this makes 120 fresh starts.
            Place({0.5f * static_cast<float>(random() % 12) - 2.75f,
                   0.5f * static_cast<float>(random() % kRows)});
        }
        // In about one frame of four, one of the three pads is pressed or released. Presses last
        // across frames and overlap, also over a fresh start.
        if (random() % 4 == 0) (random() % 2 == 0 ? Down : Up)(static_cast<Pad>(random() % 3));
        Step();
        ASSERT_FALSE(TheHero().IsDeath()) << "frame " << frame;
        ASSERT_FALSE(inBlock(HeroAt())) << "frame " << frame;
        ASSERT_LT(std::abs(HeroAt().x), kAtRightWall + 0.05f) << "frame " << frame;
        ASSERT_GT(HeroAt().y, kStanding - 0.05f) << "frame " << frame;
    }
}

}  // namespace
}  // namespace brimblet::test
