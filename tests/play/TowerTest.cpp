/*
 * Drives the hero up the tower through real button presses and checks what the game leaves behind.
 * The bot in the first half asks a route for the next cell, turns that into held buttons one frame
 * at a time, and reports each cell where it died or stalled back to the route, so that its next
 * attempt can differ. The tests in the second half mostly place the hero directly and check the
 * level roots around it, where a retry puts it, what a second process finds saved, and the monster
 * counts after a second visit.
 */
#include <random>

#include "content/tower/TowerPieces.h"
#include "engine/core/Random.h"
#include "hero/BigBridge.h"
#include "hero/level/LevelRoot.h"
#include "objects/monsters/Monster.h"
#include "play/Route.h"
#include "progress/Archive.h"
#include "support/DriveProcess.h"
#include "support/LogCapture.h"
#include "support/PlayTest.h"

namespace brimblet {
namespace {

using BigBridge::SINGLE_LEVEL_HEIGHT;
using BigBridge::Value::HeroLevel;

/// A player who follows the route, mashes the buttons when stuck, and learns from each mishap.
class ClimbBotTest : public test::PlayTest, public testing::WithParamInterface<int> {
protected:
    /// Returns the number of deaths, or -1 if the level was not passed in the time.
    int ClimbOneLevel(float seconds) {
        // The level at the start is kept, because HeroLevel() changing is the sign that the climb
        // succeeded, and the route is laid from this level's bottom.
        const int level = HeroLevel();
        test::Route route(static_cast<float>(level) * SINGLE_LEVEL_HEIGHT);
        int deaths = 0;
        for (const float end = Clock::Now() + seconds; HeroLevel() == level;) {
            if (Clock::Now() > end) return -1;
            // A death gives the cell of the death and a stall gives the best cell reached, so the
            // same route object has to live through all attempts at the level.
            route.Avoid(PlayUntilStuck(route, level));
            if (TheHero().IsDeath()) {
                ++deaths;
                // Lets go of all three buttons before the retry, so that the new life does not
                // start with a held one.
                Press(0, false);
                Retry();
            } else if (HeroLevel() == level) {
                Mash();
            }
        }
        return deaths;
    }

private:
    // The count must not be zero. Each call uses up one number of the dice, so adding or removing
    // a call changes all of the bot's later choices.
    bool OneIn(unsigned count) { return mDice() % count == 0; }

    // Plays exactly one frame with the given side held: -1 is left, 1 is right and 0 is neither.
    void Press(int direction, bool jump) {
        (direction < 0 ? Down : Up)(Pad::Left);
        (direction > 0 ? Down : Up)(Pad::Right);
        // A wish to jump that lasts several frames alternates between down and up, since a button
        // held down is only one press. Four frames of true give down, up, down, up.
        mJumping = jump && !mJumping;
        (mJumping ? Down : Up)(Pad::Jump);
        const float height = HeroAt().y;
        Step();
        mRise = (HeroAt().y - height) / Clock::kFrame;
    }

    /// Returns the cell where it died, or else the best one that it reached.
    IntVec2 PlayUntilStuck(const test::Route& route, int level) {
        // Counts frames without progress, not frames in all: each cell with less of the route
        // remaining starts the count again.
        constexpr int kPatience = 100;
        int best = std::numeric_limits<int>::max();
        IntVec2 bestCell;
        for (int idle = 0; idle < kPatience && !TheHero().IsDeath() && HeroLevel() == level; ++idle) {
            const IntVec2 cell = route.CellAt(HeroAt());
            if (route.Remaining(cell) < best) {
                best = route.Remaining(cell);
                bestCell = cell;
                idle = 0;
            }
            Follow(route, cell);
        }
        return TheHero().IsDeath() ? route.CellAt(HeroAt()) : bestCell;
    }

    // Chooses the buttons for one frame from the direction in which the route leaves the cell.
    // Sideways ways are handled first, then climbing a wall, and last steering in a free column.
    void Follow(const test::Route& route, IntVec2 cell) {
        const IntVec2 way = route.Way(cell);
        // Under a ceiling the air jump would be wasted: it is kept until the hero has dropped well clear.
        const bool roofed = route.IsSolid(cell + IntVec2::Up) || route.IsSolid(cell + IntVec2::Up * 2);
        // Tells whether the cell behind the hero, seen from a sideways way, is solid. Such a hero
        // may jump even under a ceiling.
        const bool offWall = route.IsSolid(cell - IntVec2{way.x, 0});
        // Waits until the last jump has nearly spent its rise, so that the next one adds height
        // instead of cutting in early.
        const bool sinking = mRise < 0.5f && (!roofed || offWall);
        if (way.x != 0) {
            // Pressing against the side of an overhang would climb it, so the hero first drops below it.
            const bool catches =
                route.IsSolid(cell + way + IntVec2::Up) && HeroAt().y > route.CentreOf(cell).y + 0.05f;
            if (catches) return Press(0, false);
            // With a floor under this cell or the next, walking is enough, and before a drop a
            // jump would only delay it. The rare random jump gets the bot out of places where
            // these rules would hold it still.
            const bool overFloor =
                route.IsSolid(cell + IntVec2::Down) || route.IsSolid(cell + way + IntVec2::Down);
            const bool goesDownNext = route.Way(cell + way) == IntVec2::Down;
            return Press(way.x,
                         (sinking && !overFloor && !goesDownNext) || IsDangerAhead(way.x) || OneIn(60));
        }
        // With a wall on either side, holding towards it climbs it, so no jump is spent. The left
        // wall is taken if both are there.
        for (const IntVec2 side : {IntVec2::Left, IntVec2::Right}) {
            if (way == IntVec2::Up && route.IsSolid(cell + side)) return Press(side.x, false);
        }
        // Steers towards the middle of the column. The dead zone of 0.04 keeps the hero from
        // swinging from side to side: 0.1 to the left of the centre presses right, 0.03 presses
        // nothing.
        const float offCentre = route.CentreOf(cell).x - HeroAt().x;
        Press(std::abs(offCentre) < 0.04f ? 0 : offCentre > 0.0f ? 1 : -1, way == IntVec2::Up && sinking);
    }

    // Multiplying by the direction makes ahead positive on the side the hero is heading for. Going
    // left with a danger at -0.8 gives 0.8, which counts; going right gives -0.8, which does not.
    static bool IsDangerAhead(int direction) {
        const Vec2 offset = Vec2(DangerObject::NearestPosition()) - HeroAt();
        const float ahead = offset.x * static_cast<float>(direction);
        return ahead > 0.0f && ahead < 1.2f && std::abs(offset.y) < 0.3f;
    }

    // Holds one random side for 10 to 59 frames with a jump now and then. A death does not end it
    // early: PlayUntilStuck then returns at once and the death is counted there.
    void Mash() {
        const int direction = OneIn(2) ? 1 : -1;
        for (auto frames = 10 + mDice() % 50; frames > 0; --frames) Press(direction, OneIn(15));
    }

    // Starts from its default seed in each test, apart from the game's Random, so a failing run
    // can be repeated.
    std::minstd_rand mDice;
    bool mJumping = false;
    // Upward speed over the last frame in units per second, negative while falling.
    float mRise = 0.0f;
};

TEST_P(ClimbBotTest, ClimbsTenLevelsByTouchAlone) {
    const test::LogCapture log;
    Boot();
    // Seeded before the game starts, so that the parameter decides the random choices made while
    // it starts, too.
    Random::Seed(GetParam());
    StartGame();
    for (int level = 0; level < 10; ++level) {
        const int deaths = ClimbOneLevel(1800.0f);
        ASSERT_GE(deaths, 0) << "stuck in level " << level << " at " << HeroAt().x << ", " << HeroAt().y;
        std::printf("level %d passed after %.0f s and %d deaths\n", level, Clock::Now(), deaths);
    }
    EXPECT_EQ(Archive::HighestLevel(), 10);
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClimbBotTest, testing::Values(1, 2, 3, 4));

using TowerTest = test::PlayTest;

// World heights start at 0 although the level numbers start at 70, so the bottom is reckoned from
// the levels climbed.
TEST_F(TowerTest, StaysThreeSegmentsAheadAndEveryRetryLandsInTheLevelsOwnRoom) {
    constexpr int kFirst = 70;
    Boot();
    Archive::SetCheckPointLevel(kFirst);
    StartGame();
    for (int climbed = 0; climbed < 12; ++climbed) {
        const float bottom = static_cast<float>(climbed) * SINGLE_LEVEL_HEIGHT;
        Place({0.0f, bottom + 0.5f});
        Step(3);
        ASSERT_EQ(HeroLevel(), kFirst + climbed);
        EXPECT_EQ(LevelRoot::rootTransform.size(), 3U);
        // On the first level the top root is 72, two ahead. It is still 72 on the second, and from
        // there on it stays one ahead of the hero: level 72 has 73 on top.
        EXPECT_EQ(LevelRoot::rootTransform.rbegin()->first, kFirst + std::max(climbed + 1, 2));

        // Dies well above the room at the bottom, so that a retry which left the hero in place
        // would fail.
        Place({0.0f, bottom + 10.0f});
        BigBridge::Event::OnHeroDeath("test");
        ASSERT_TRUE(StepUntil([] { return TheHero().IsDeath(); }, 0.1f));
        Retry();
        StepSeconds(1.0f);
        EXPECT_NEAR(HeroAt().y, bottom + 0.75f, 0.8f);
    }
}

TEST_F(TowerTest, ANewProcessResumesInTheOpenRoomOfTheLastLevelEntered) {
    constexpr int kReached = 3;
    StartGame();
    for (int level = 1; level <= kReached; ++level) {
        Place({0.0f, static_cast<float>(level) * SINGLE_LEVEL_HEIGHT + 0.5f});
        Step(3);
    }

    // This game never quits, so the next one finds only what a sudden end would have left.
    test::DriveProcess next(dataFolder.Path(), {"--scene", "Game"});
    next.Run("step 180");
    const nlohmann::json state = next.Run("state");
    EXPECT_EQ(state["round"]["heroLevel"], kReached);
    EXPECT_EQ(state["round"]["checkPointLevel"], kReached);
    EXPECT_EQ(state["hero"]["dead"], false);
    EXPECT_EQ(state["hero"]["inTutorial"], false);

    // Several sofas may exist, but just one may be active, and the hero has to be sitting where
    // that one is.
    const nlohmann::json sofas = next.Run("objects Sofa")["objects"];
    const auto isOut = [](const nlohmann::json& sofa) { return sofa["active"] == true; };
    ASSERT_EQ(std::count_if(sofas.begin(), sofas.end(), isOut), 1);
    const nlohmann::json seat = (*std::find_if(sofas.begin(), sofas.end(), isOut))["position"];
    EXPECT_NEAR(state["hero"]["x"], seat[0], 0.1f);
    EXPECT_NEAR(state["hero"]["y"], seat[1], 0.8f);
}

// The count is static and outlives the scene, so counts left from the first visit would show up as
// a surplus in the second.
TEST_F(TowerTest, ASecondVisitCountsItsMonstersAfresh) {
    for (int visit = 0; visit < 2; ++visit) {
        StartGame();
        int counted = 0;
        for (const auto& level : Monster::monsterCount) counted += level.second;
        int living = 0;
        for (const LevelRoot* root : World::FindAll<LevelRoot>()) {
            for (const SceneObject* child : root->Object().Children()) {
                const auto* monster = child->Get<Monster>();
                living += monster != nullptr && !monster->IsDeath() ? 1 : 0;
            }
        }
        // Without this, an empty tower would pass with zero equal to zero.
        EXPECT_GT(living, 0);
        EXPECT_EQ(counted, living);
        while (World::SceneName() == scenes::Game) Press(Key::Escape);
    }
}

}  // namespace
}  // namespace brimblet
