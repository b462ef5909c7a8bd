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
    StartRace({"Ada", "Bo", "Cy", "Di"});
    AwaitSameRace(1);
    AwaitAllFreeIn(1);

    Enter(Player("Cy"), 2);
    AwaitAllFreeIn(2);
    AwaitScores({{"Cy", 1000}, {"Ada", 0}, {"Bo", 0}, {"Di", 0}});
    for (Racer& racer : racers)
        EXPECT_GE(racer.State()["coin"], Racer::kCoins) << "a shield bought by accident";

    // A game that runs on by itself is called back to the host's clock.
    Player("Di").Game().Run("step 90");
    AwaitSameRace(1);

    Enter(Player("Ada"), 3);
    Enter(Player("Cy"), 4);
    AwaitSameRace(3);
    AwaitScores({{"Cy", 2000}, {"Ada", 1000}, {"Bo", 0}, {"Di", 0}});
    EXPECT_EQ(Player("Bo").DroppedPackets() > 0, GetParam() > 0);
}

TEST_P(Meeting, AFifthIsRefusedWithTheToastUntilSomeoneLeaves) {
    StartRace({"Ada", "Bo", "Cy", "Di"});
    Racer& fifth = Launch("Ed");
    Await("discovery",
          [&] { return fifth.Texts("HostListButton/Text") == std::vector<std::string>{"Join Ada"}; });
    TapHostEntry(fifth);
    Await("the toast", [&] { return !fifth.Texts("Toast/Root/Text").empty(); });
    EXPECT_THAT(fifth.Texts("Toast/Root/Text"), ElementsAre("That race is full"));
    EXPECT_TRUE(fifth.IsIn(scenes::Lobby));
    EXPECT_EQ(Player("Ada").Heroes(), 4U);

    Racer& leaver = Player("Bo");
    leaver.Game().TapButton("NetSceneUI.ClickExit");
    EXPECT_TRUE(leaver.IsIn(scenes::Lobby));
    AwaitAll("the leaver to go",
             [](Racer& racer) { return racer.IsIn(scenes::Lobby) || racer.Heroes() == 3; });
    Kill(leaver);
    TapHostEntry(fifth);
    AwaitScores({{"Ada", 0}, {"Cy", 0}, {"Di", 0}, {"Ed", 0}});
}

TEST_P(Meeting, ALateJoinerWatchesTheRaceAsItStandsUntilTheNextPortal) {
    StartRace({"Ada", "Bo"});
    Enter(Player("Bo"), 2);
    Enter(Player("Bo"), 3);
    Die(Player("Bo"));

    Racer& late = Launch("Cy");
    TapHostEntry(late);
    AwaitPlayers(3);
    Await("the joiner to be settled", [&] { return late.IsDead(); });
    // It falls from the portal until the host's word that it is dead has come back.
    EXPECT_EQ(race::LevelAt({late.HeroAt(), 0.0f}), 3);
    AwaitSameRace(2);
    AwaitAll("the same living heroes and monsters", [this](Racer& racer) {
        Racer& host = Player("Ada");
        return racer.Faces() == (host.IsDead() ? 0U : 1U) &&
               racer.Active("Monster").size() == host.Active("Monster").size();
    });

    Enter(Player("Ada"), 4);
    Await("the portal to revive", [&] { return !late.IsDead(); });
    AwaitScores({{"Bo", 2000}, {"Ada", 1000}, {"Cy", 0}});
}

TEST_P(Meeting, ShieldsAndDeathsShowOnEveryPeer) {
    StartRace({"Ada", "Bo", "Cy"});
    Enter(Player("Ada"), 2);
    AwaitAllFreeIn(2);

    Racer& racer = Player("Bo");
    const Vec2 home = racer.HeroAt();
    Await("the shield's purchase", [&] {
        if (racer.Shields() == 1) return true;
        const auto boxes = racer.Positions("DoubleLifeButton");
        if (!boxes.empty()) racer.Place(boxes.back());
        return false;
    });
    racer.Place(home);
    AwaitAll("the shield", [](Racer& each) { return each.Shields() == 1; });

    RunIntoMonsters(racer, [&] { return racer.Shields() == 0; });
    AwaitAll("the shield to burst", [](Racer& each) { return each.Shields() == 0 && each.Faces() == 3; });
    EXPECT_FALSE(racer.IsDead());

    Die(racer);
    Die(Player("Ada"));
    AwaitAll("two graves",
             [](Racer& each) { return each.Faces() == 1 && each.Active("Body", "RIP").size() == 2; });
    for (Racer& each : racers) EXPECT_FALSE(each.ShowsGameOver()) << each.name;

    Enter(Player("Cy"), 3);
    AwaitAll("the portal to revive", [](Racer& each) { return each.Faces() == 3; });
}

TEST_P(Meeting, AStarAndItsKillsShowOnEveryPeer) {
    StartRace({"Ada", "Bo", "Cy"});
    Racer& racer = Player("Bo");
    // Stars are rare, and ever more likely from block to block.
    std::vector<Vec2> stars;
    int level = 1;
    while (stars.empty()) {
        Enter(Player("Ada"), ++level);
        stars = racer.Positions("NetSuperStar");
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
        return each.Auras() == 1 && std::find(left.begin(), left.end(), stars.front()) == left.end();
    });

    const std::size_t monsters = racer.Active("Monster").size();
    RunIntoMonsters(racer, [&] { return scoreOf(racer) > 0; });
    AwaitAll("the kills", [&](Racer& each) {
        const std::size_t left = each.Active("Monster").size();
        return left < monsters && left == racer.Active("Monster").size() && scoreOf(each) == scoreOf(racer);
    });
    EXPECT_EQ(scoreOf(racer) % 200, 0);
}

TEST_P(Meeting, TheLastDeathEndsTheRaceAndTheHostRestartsIt) {
    StartRace({"Ada", "Bo", "Cy"});
    Racer& host = Player("Ada");
    Enter(Player("Bo"), 2);
    AwaitAllFreeIn(2);
    const auto oldCourse = host.Course();
    for (Racer& racer : racers) Die(racer);
    AwaitAll("game over", &Racer::ShowsGameOver);
    Step(45);
    for (Racer& racer : racers) {
        SCOPED_TRACE(racer.name);
        EXPECT_THAT(racer.Texts("currentScore"), ElementsAre("2"));
        EXPECT_THAT(racer.Texts("]/nickName"), UnorderedElementsAre("Ada", "Bo", "Cy"));
        EXPECT_EQ(racer.HasButton("ScorePanel.Restart"), &racer == &host);
        EXPECT_FALSE(racer.HasButton("ScorePanel._CoinReborn"));
    }

    host.Game().TapButton("ScorePanel.Restart");
    AwaitScores({{"Ada", 0}, {"Bo", 0}, {"Cy", 0}});
    AwaitSameRace(1);
    AwaitAllFreeIn(1);
    EXPECT_NE(host.Course(), oldCourse);
    for (Racer& racer : racers) EXPECT_FALSE(racer.ShowsGameOver()) << racer.name;
}

TEST_P(Meeting, WhoeverIsLeftAloneMayReviveAndIsSeenAliveByAJoiner) {
    StartRace({"Ada", "Bo"});
    Racer& host = Player("Ada");
    Enter(host, 2);
    Die(host);
    Kill(Player("Bo"));
    AwaitAll("game over", &Racer::ShowsGameOver);
    Step(45);
    host.Game().TapButton("ScorePanel._CoinReborn");
    EXPECT_LT(host.State()["coin"], 500);
    EXPECT_FALSE(host.ShowsGameOver());
    AwaitAllFreeIn(2);

    Racer& late = Launch("Cy");
    TapHostEntry(late);
    AwaitPlayers(2);
    Await("the joiner to be settled", [&] { return late.IsDead(); });
    Step(30);
    EXPECT_EQ(late.Faces(), 1U);
    EXPECT_FALSE(late.ShowsGameOver());
}

TEST_P(Meeting, ClientsOfAKilledHostReturnToAWorkingLobby) {
    StartRace({"Ada", "Bo", "Cy"});
    Kill(Player("Ada"));
    AwaitAll("the lobby", [](Racer& racer) { return racer.IsIn(scenes::Lobby); });

    Racer& next = Launch("Di", Role::Host);
    Step(3);
    next.Game().TapButton("LANPrepareUI.ClickCreateHost");
    TapHostEntry(Player("Bo"));
    TapHostEntry(Player("Cy"));
    AwaitScores({{"Bo", 0}, {"Cy", 0}, {"Di", 0}});
}

}  // namespace
}  // namespace brimblet::test
