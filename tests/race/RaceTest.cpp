/*
 * Plays whole races between separate game processes, once over a perfect link and once with
 * packets lost. A test starts a race in which the first name hosts, lets one racer act, and then
 * waits until the peers show the result. Waiting takes the place of fixed delays because lost
 * packets make the moment of agreement unpredictable. Most steps rely on the state the previous
 * one awaited, such as the level all heroes stand in, so they cannot be freely reordered.
 */
#include <algorithm>

#include "lan/RaceLimits.h"
#include "race/Meeting.h"
#include "utility/SceneNames.h"

namespace brimblet::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(Link, Meeting, testing::Values(0, 10),
                         [](const auto& loss) { return loss.param == 0 ? "Perfect" : "LosingOneInTen"; });

TEST_P(Meeting, FourShareBlocksClockAndScoresAndGetFreeBehindEachPortal) {
    StartRace({"Ant", "Bee", "Cat", "Doe"});
    AwaitSameRace(1);
    AwaitAllFreeIn(1);

    Enter(Player("Cat"), 2);
    AwaitAllFreeIn(2);
    // The points for a level go to the one who crosses the line. Those whom the portal brings
    // along get none.
    AwaitScores({{"Cat", 1000}, {"Ant", 0}, {"Bee", 0}, {"Doe", 0}});
    for (Racer& racer : racers)
        EXPECT_GE(racer.State()["coin"], Racer::kCoins) << "a shield bought by accident";

    // A game that runs on by itself is called back to the host's clock.
    Player("Doe").Game().Run("step 90");
    // The lowest block is still 1 although the heroes stand in level 2, since the block below them
    // remains.
    AwaitSameRace(1);

    Enter(Player("Ant"), 3);
    Enter(Player("Cat"), 4);
    AwaitSameRace(3);
    // Cat has led into levels 2 and 4 and Ant into level 3, which makes 2 x 1000 and 1 x 1000.
    AwaitScores({{"Cat", 2000}, {"Ant", 1000}, {"Bee", 0}, {"Doe", 0}});
    // Without loss there is no link and the count is 0, so both sides are false. At 10 percent
    // some packets must have been dropped, which shows that the link really was in use.
    EXPECT_EQ(Player("Bee").DroppedPackets() > 0, GetParam() > 0);
}

TEST_P(Meeting, AFifthIsRefusedWithTheToastUntilSomeoneLeaves) {
    StartRace({"Ant", "Bee", "Cat", "Doe"});
    Racer& fifth = Launch("Elk");
    Await("discovery",
          [&] { return fifth.Texts("HostListButton/Text") == std::vector<std::string>{"Join Ant"}; });
    TapHostEntry(fifth);
    Await("the toast", [&] { return !fifth.Texts("Toast/Root/Text").empty(); });
    EXPECT_THAT(fifth.Texts("Toast/Root/Text"), ElementsAre("That race is full"));
    EXPECT_TRUE(fifth.IsIn(scenes::Lobby));
    EXPECT_EQ(Player("Ant").Heroes(), 4U);

    Racer& leaver = Player("Bee");
    leaver.Game().TapButton("NetSceneUI.ClickExit");
    EXPECT_TRUE(leaver.IsIn(scenes::Lobby));
    // The leaver and the refused fifth are both in the lobby and pass on that ground. Those still
    // racing must have noticed that a hero is gone.
    AwaitAll("the leaver to go",
             [](Racer& racer) { return racer.IsIn(scenes::Lobby) || racer.Heroes() == 3; });
    // AwaitScores asks every racer in the list, and one that sits in the lobby would never show
    // the scoreboard.
    Kill(leaver);
    TapHostEntry(fifth);
    AwaitScores({{"Ant", 0}, {"Cat", 0}, {"Doe", 0}, {"Elk", 0}});
}

TEST_P(Meeting, ALateJoinerWatchesTheRaceAsItStandsUntilTheNextPortal) {
    StartRace({"Ant", "Bee"});
    Enter(Player("Bee"), 2);
    Enter(Player("Bee"), 3);
    Die(Player("Bee"));

    Racer& late = Launch("Cat");
    TapHostEntry(late);
    AwaitPlayers(3);
    // A joiner counts as dead until the next portal, so being dead is the sign that it has been
    // taken in.
    Await("the joiner to be settled", [&] { return late.IsDead(); });
    // It falls from the portal until the host's word that it is dead has come back.
    EXPECT_EQ(race::LevelAt({late.HeroAt(), 0.0f}), 3);
    AwaitSameRace(2);
    AwaitAll("the same living heroes and monsters", [this](Racer& racer) {
        Racer& host = Player("Ant");
        // Bee and the joiner are dead, so at most the host's face is left. The host is asked on
        // each poll because it may meet a monster while the others wait.
        return racer.Faces() == (host.IsDead() ? 0U : 1U) &&
               racer.Active("Monster").size() == host.Active("Monster").size();
    });

    Enter(Player("Ant"), 4);
    Await("the portal to revive", [&] { return !late.IsDead(); });
    AwaitScores({{"Bee", 2000}, {"Ant", 1000}, {"Cat", 0}});
}

TEST_P(Meeting, ShieldsAndDeathsShowOnEveryPeer) {
    StartRace({"Ant", "Bee", "Cat"});
    Enter(Player("Ant"), 2);
    AwaitAllFreeIn(2);

    Racer& racer = Player("Bee");
    const Vec2 home = racer.HeroAt();
    Await("the shield's purchase", [&] {
        // Checked before the hero is put on the button again, so that the loop ends with the first
        // purchase.
        if (racer.Shields() == 1) return true;
        const auto boxes = racer.Positions("DoubleLifeButton");
        if (!boxes.empty()) racer.Place(boxes.back());
        return false;
    });
    racer.Place(home);
    AwaitAll("the shield", [](Racer& each) { return each.Shields() == 1; });

    // Stops as soon as the shield is gone, before the next monster is tried. The hero therefore
    // survives, and all three faces remain.
    RunIntoMonsters(racer, [&] { return racer.Shields() == 0; });
    AwaitAll("the shield to burst", [](Racer& each) { return each.Shields() == 0 && each.Faces() == 3; });
    EXPECT_FALSE(racer.IsDead());

    Die(racer);
    Die(Player("Ant"));
    // Two of the three are dead, which leaves one face and two graves. As Cat is still alive, no
    // game may show the end of the race.
    AwaitAll("two graves",
             [](Racer& each) { return each.Faces() == 1 && each.Active("Body", "RIP").size() == 2; });
    for (Racer& each : racers) EXPECT_FALSE(each.ShowsGameOver()) << each.name;

    Enter(Player("Cat"), 3);
    AwaitAll("the portal to revive", [](Racer& each) { return each.Faces() == 3; });
}

TEST_P(Meeting, AStarAndItsKillsShowOnEveryPeer) {
    StartRace({"Ant", "Bee", "Cat"});
    Racer& racer = Player("Bee");
    // Stars are rare, and ever more likely from block to block.
    std::vector<Vec2> stars;
    int level = 1;
    while (stars.empty()) {
        // Ant leads into each level, so Bee's score stays at 0 until its first kill. The check for
        // a kill further down depends on that.
        Enter(Player("Ant"), ++level);
        stars = racer.Positions("NetSuperStar");
        // Blocks further up may already hold stars, but one counts only in the level where the
        // heroes now stand.
        std::erase_if(stars, [level](Vec2 at) { return race::LevelAt({at, 0.0f}) != level; });
    }
    const Vec2 home = racer.HeroAt();
    racer.Place(stars.front());
    Await("super mode", [&] { return racer.Auras() == 1; });
    racer.Place(home);
    const auto scoreOf = [&racer](Racer& viewer) {
        const auto board = viewer.Scoreboard();
        return std::find_if(board.begin(), board.end(), [&](auto& line) { return line.first == racer.name; })
            ->second;
    };
    AwaitAll("the star to be taken", [&](Racer& each) {
        const auto left = each.Positions("NetSuperStar");
        // Other stars may remain, so what is checked is that none is left at the position of the
        // one taken.
        return each.Auras() == 1 && std::find(left.begin(), left.end(), stars.front()) == left.end();
    });

    const std::size_t monsters = racer.Active("Monster").size();
    RunIntoMonsters(racer, [&] { return scoreOf(racer) > 0; });
    AwaitAll("the kills", [&](Racer& each) {
        const std::size_t left = each.Active("Monster").size();
        // Compared with what Bee's game shows at that moment rather than with a fixed number,
        // because more monsters may fall while the peers catch up.
        return left < monsters && left == racer.Active("Monster").size() && scoreOf(each) == scoreOf(racer);
    });
    // Bee has earned nothing for levels, so its points come from kills alone.
    EXPECT_EQ(scoreOf(racer) % 200, 0);
}

TEST_P(Meeting, TheLastDeathEndsTheRaceAndTheHostRestartsIt) {
    StartRace({"Ant", "Bee", "Cat"});
    Racer& host = Player("Ant");
    Enter(Player("Bee"), 2);
    AwaitAllFreeIn(2);
    // Taken in level 2, where the lowest block is still 1. The restarted race also begins with
    // block 1, so a difference later on comes from newly made blocks and not from other levels
    // being compared.
    const auto oldCourse = host.Course();
    for (Racer& racer : racers) Die(racer);
    AwaitAll("game over", &Racer::ShowsGameOver);
    Step(45);
    for (Racer& racer : racers) {
        SCOPED_TRACE(racer.name);
        EXPECT_THAT(racer.Texts("currentScore"), ElementsAre("2"));
        EXPECT_THAT(racer.Texts("]/nickName"), UnorderedElementsAre("Ant", "Bee", "Cat"));
        // The button to restart must exist for the host and for nobody else.
        EXPECT_EQ(racer.HasButton("ScorePanel.Restart"), &racer == &host);
        EXPECT_FALSE(racer.HasButton("ScorePanel._CoinReborn"));
    }

    host.Game().TapButton("ScorePanel.Restart");
    AwaitScores({{"Ant", 0}, {"Bee", 0}, {"Cat", 0}});
    AwaitSameRace(1);
    AwaitAllFreeIn(1);
    EXPECT_NE(host.Course(), oldCourse);
    for (Racer& racer : racers) EXPECT_FALSE(racer.ShowsGameOver()) << racer.name;
}

TEST_P(Meeting, WhoeverIsLeftAloneMayReviveAndIsSeenAliveByAJoiner) {
    StartRace({"Ant", "Bee"});
    Racer& host = Player("Ant");
    Enter(host, 2);
    Die(host);
    // The living Bee kept the race going after the host's death. With it gone, the dead host is
    // the last one left, and the race is over.
    Kill(Player("Bee"));
    AwaitAll("game over", &Racer::ShowsGameOver);
    Step(45);
    host.Game().TapButton("ScorePanel._CoinReborn");
    // The game began with 700 coins, so more than 200 of them must have been spent.
    EXPECT_LT(host.State()["coin"], 500);
    EXPECT_FALSE(host.ShowsGameOver());
    AwaitAllFreeIn(2);

    Racer& late = Launch("Cat");
    TapHostEntry(late);
    AwaitPlayers(2);
    Await("the joiner to be settled", [&] { return late.IsDead(); });
    Step(30);
    // The joiner itself is dead, so the one face it sees is that of the revived host.
    EXPECT_EQ(late.Faces(), 1U);
    EXPECT_FALSE(late.ShowsGameOver());
}

TEST_P(Meeting, ClientsOfAKilledHostReturnToAWorkingLobby) {
    StartRace({"Ant", "Bee", "Cat"});
    // Takes the host out of the list, so the wait that follows asks only the two clients.
    Kill(Player("Ant"));
    AwaitAll("the lobby", [](Racer& racer) { return racer.IsIn(scenes::Lobby); });

    // Doe is given the same race port that Ant had, so the links of Bee and Cat lead to the new
    // host. It stands last in the list, which is why the others tap its entry one by one here
    // instead of through StartRace.
    Racer& next = Launch("Doe", Role::Host);
    Step(3);
    next.Game().TapButton("LANPrepareUI.ClickCreateHost");
    TapHostEntry(Player("Bee"));
    TapHostEntry(Player("Cat"));
    AwaitScores({{"Bee", 0}, {"Cat", 0}, {"Doe", 0}});
}

}  // namespace
}  // namespace brimblet::test
