/*
 * Checks how many coins a sofa holds and how many it loses when the hero lands on it. Each sample
 * spawns a fresh checkpoint room, reads or clicks its sofa and destroys the room again, because a
 * sofa's count is drawn once and then only falls. The least and the most over many samples are
 * compared with the expected range.
 */
#include <algorithm>

#include "content/objects/CheckPointRoom.h"
#include "objects/checkpoint/CheckPoint.h"
#include "objects/checkpoint/Sofa.h"
#include "support/PlayTest.h"

namespace brimblet {
namespace {

class SofaTest : public test::PlayTest {
protected:
    /// The most that a sofa holds beyond what its level gives it.
    static constexpr int kMostExtra = 7;

    /// Enough for every draw to come up.
    static constexpr int kSofas = 60;

    void SetUp() override { StartInEmptyShaft(); }

    /// Far above the hero, so that the hero's arrival in a level opens none of them.
    static CheckPoint& RoomOfLevel(int level) {
        // The level is set before the frame passes, so the sofa is filled according to that level
        // by the time the room is returned.
        auto& checkPoint = *Spawn(content::CheckPointTemplate(), {{-20.0f, 200.0f, 0.0f}}).Get<CheckPoint>();
        checkPoint.SetLevel(level);
        Step();
        return checkPoint;
    }
};

TEST_F(SofaTest, HigherLevelsFillItWithFewerCoins) {
    const struct {
        int level;
        int fewest;
    } levels[] = {{0, 12}, {1, 11}, {25, 11}, {26, 10}, {60, 9}, {75, 9}, {76, 8}, {500, 8}};
    // The levels stand on both sides of a change, such as 0 and 1, 25 and 26, or 75 and 76, and
    // 500 shows that the count does not sink below 8.
    for (const auto& [level, fewest] : levels) {
        int least = 100;
        int most = 0;
        for (int sofa = 0; sofa < kSofas; ++sofa) {
            CheckPoint& room = RoomOfLevel(level);
            least = std::min(least, room.mySofa->CoinCount());
            most = std::max(most, room.mySofa->CoinCount());
            room.Object().Destroy();
        }
        // The lower end has to come up exactly, while the upper end is only a bound, as the
        // largest draw may be missed in 60 sofas.
        EXPECT_EQ(least, fewest) << "level " << level;
        EXPECT_LE(most, fewest + kMostExtra) << "level " << level;
    }
}

TEST_F(SofaTest, AHarderLandingBurstsMoreCoinsUntilItIsEmpty) {
    const struct {
        float speed;
        int fewest;
    } landings[] = {{-12.0f, 5}, {-10.0f, 4}, {-6.0f, 4}, {-5.0f, 3}, {-3.0f, 3}};
    // Speeds are negative because the hero is falling. Each landing releases the amount in the
    // table plus 0 to 2 more, so -12 gives 5 to 7 coins.
    for (const auto& [speed, fewest] : landings) {
        int least = 100;
        int most = 0;
        for (int landing = 0; landing < kSofas; ++landing) {
            // Level 0 holds at least 12 coins, more than the 7 that a first landing can take, so
            // an emptying sofa never cuts a sample short.
            CheckPoint& room = RoomOfLevel(0);
            const int before = room.mySofa->CoinCount();
            room.mySofa->Click(speed);
            least = std::min(least, before - room.mySofa->CoinCount());
            most = std::max(most, before - room.mySofa->CoinCount());
            room.Object().Destroy();
        }
        EXPECT_EQ(least, fewest) << "at " << speed;
        EXPECT_EQ(most, fewest + 2) << "at " << speed;
    }

    Sofa& sofa = *RoomOfLevel(0).mySofa;
    // Four landings of 5 already empty a sofa of 19 coins, so the other landings strike an empty
    // one and must leave its count at 0.
    for (int landing = 0; landing < 10; ++landing) sofa.Click(-12.0f);
    EXPECT_EQ(sofa.CoinCount(), 0) << "12 to 19 coins are gone after 10 landings of at least 5";
}

}  // namespace
}  // namespace brimblet
