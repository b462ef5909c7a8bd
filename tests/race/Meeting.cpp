/*
 * Runs several game processes side by side and polls what they show until they agree. Commands go
 * out to the racers as lines of text, and their answers come back as JSON that the checks read.
 * Nearly every wait goes through Await, which steps all racers a turn between two polls, so no
 * game falls behind while another is watched. Checks that need a reference take the first racer as
 * the host, which holds as long as the host was launched first and has not been killed.
 */
#include "race/Meeting.h"

#include <algorithm>
#include <chrono>
#include <csignal>

#include <fmt/format.h>

#include "lan/RaceLimits.h"

namespace brimblet::test {
namespace {

/// Only a failing test ever waits this long.
constexpr std::chrono::seconds kPatience{180};
/// No game gets further ahead of another than this.
constexpr int kFramesPerTurn = 3;

int LevelOf(Vec2 position) {
    // A level's floor is a little below its block.
    return race::LevelAt({position.x, position.y + 0.5f, 0.0f});
}

bool IsAnyNear(const std::vector<Vec2>& points, Vec2 point, float distance) {
    // An empty list is near nothing, so the first hero collected is never taken to touch another.
    return std::any_of(points.begin(), points.end(),
                       [=](Vec2 each) { return Distance(each, point) < distance; });
}

}  // namespace

Racer& Meeting::Launch(std::string nickName, Role role) {
    // The parameter is a percentage, so 10 becomes a loss of 0.1. A host gets 0.0 and talks
    // without a link. The list keeps its elements in place, so a returned reference stays valid
    // when more racers are launched.
    return racers.emplace_back(std::move(nickName), ports, role == Role::Host ? 0.0 : GetParam() / 100.0);
}

void Meeting::StartRace(const std::vector<std::string>& nickNames) {
    for (const std::string& nickName : nickNames)
        Launch(nickName, racers.empty() ? Role::Host : Role::Client);
    Step(kFramesPerTurn);
    racers.front().Game().TapButton("LANPrepareUI.ClickCreateHost");
    // The host is exempt, as it is not going to tap an entry. All clients must see the entry
    // before the first of them taps, or their requests to join would not come together.
    AwaitAll("the host's entry", [this](Racer& racer) {
        return &racer == &racers.front() || racer.HasButton("HostListButton.Click");
    });
    for (Racer& racer : racers) {
        if (&racer != &racers.front()) racer.Game().TapButton("HostListButton.Click");
    }
    AwaitPlayers(nickNames.size());
}

void Meeting::TapHostEntry(Racer& racer) {
    Await("the host's entry", [&racer] { return racer.HasButton("HostListButton.Click"); });
    racer.Game().TapButton("HostListButton.Click");
}

Racer& Meeting::Player(std::string_view nickName) {
    // The name must belong to a racer that is still in the list; one that was killed is no longer
    // found here.
    return *std::find_if(racers.begin(), racers.end(),
                         [=](const Racer& each) { return each.name == nickName; });
}

void Meeting::Kill(Racer& racer) {
    racer.Game().SendSignal(SIGKILL);
    const auto found =
        std::find_if(racers.begin(), racers.end(), [&racer](const Racer& each) { return &each == &racer; });
    // Splicing moves the list node without destroying the racer, so references to it stay valid
    // and its link lives on. From here on steps, waits and the teardown pass over it, which they
    // must, since its process can no longer answer.
    killed.splice(killed.end(), racers, found);
}

void Meeting::RunAll(const std::string& command) {
    // Every game gets the command before any answer is read, so they all run the turn at the same
    // time. Writing and reading in one loop would run them one after another.
    for (Racer& racer : racers) racer.Game().WriteLine(command);
    for (Racer& racer : racers) {
        const auto answer = racer.Game().Answer();
        if (answer["ok"] != true) throw std::runtime_error(racer.name + ": " + answer.dump());
    }
}

// Frames are rounded up to whole turns: 45 makes 15 turns, while 4 would make 2 turns and thus 6
// frames.
void Meeting::Step(int frames) {
    // At the game's own pace, because the network keeps real time whatever the games do.
    for (; frames > 0; frames -= kFramesPerTurn) RunAll(fmt::format("realtime {}", kFramesPerTurn));
}

void Meeting::Await(std::string_view what, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    // The condition comes first, so one that already holds costs no frames, and the last step
    // before the limit is still looked at. As it is called once per poll, a condition may also act
    // on the games, as RunIntoMonsters does.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        Step(kFramesPerTurn);
    }
}

void Meeting::AwaitAll(std::string_view what, const Check& check) {
    // One poll asks the racers in turn without stepping in between, and stops at the first that
    // fails. The check has to hold for all within the same poll, not merely for each at some time.
    Await(what, [&] { return std::all_of(racers.begin(), racers.end(), check); });
}

void Meeting::AwaitPlayers(std::size_t count) {
    AwaitAll("the players",
             [count](Racer& racer) { return racer.Heroes() == count && racer.Scoreboard().size() == count; });
}

void Meeting::AwaitScores(const Racer::Scores& forLevels) {
    const auto same = [](const Racer::Scores& a, const Racer::Scores& b) {
        // Compares regardless of order, because racers with equal points may be listed differently
        // from peer to peer. Lists of different lengths are never the same.
        return std::is_permutation(a.begin(), a.end(), b.begin(), b.end());
    };
    AwaitAll("the scores " + testing::PrintToString(forLevels), [&](Racer& racer) {
        Racer::Scores shown = racer.Scoreboard();
        const bool bestFirst =
            std::is_sorted(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.second > b.second; });
        // The exact points must agree with the first racer's board before they are rounded down to
        // whole levels. With 1000 points to a level, 1200 then counts as 1000, so a chance kill
        // does not spoil the comparison with the expected scores.
        if (!bestFirst || !same(shown, racers.front().Scoreboard())) return false;
        // Any hero may happen to land on a monster.
        for (auto& line : shown) line.second -= line.second % race::kLevelScore;
        return same(shown, forLevels);
    });
}

void Meeting::AwaitSameRace(int lowestLevel) {
    Racer& host = racers.front();
    Await("the host's blocks", [&] {
        const auto roots = host.Positions("LevelRoot");
        return roots.size() == 3 && LevelOf(roots.front()) == lowestLevel;
    });
    // Taken once, after the host's blocks are known to be the expected ones. Taken earlier, it
    // could hold blocks the host is about to replace, and the peers would be awaited in vain.
    const auto course = host.Course();
    AwaitAll("the same blocks", [&course](Racer& racer) { return racer.Course() == course; });

    // The tolerance, and what the host's word may have aged on its way.
    constexpr float kClockSpread = 0.45f;
    const auto clockOf = [](Racer& racer) { return racer.State()["round"]["time"].get<float>(); };
    AwaitAll("the same clock",
             [&](Racer& racer) { return std::abs(clockOf(racer) - clockOf(host)) < kClockSpread; });
}

void Meeting::AwaitAllFreeIn(int level) {
    constexpr float kTouching = 0.4f;
    constexpr float kSamePlace = 0.01f;
    constexpr float kRoomHeight = 3.0f;
    Await("every hero to get free", [&] {
        // Built anew on each poll from what each game says of its own hero. Only when the list is
        // complete are the copies that the peers show compared with it.
        std::vector<Vec2> heroes;
        for (Racer& racer : racers) {
            const Vec2 at = racer.HeroAt();
            const bool inRoom = LevelOf(at) == level && at.y < race::BlockBottom(level) + kRoomHeight;
            if (racer.IsDead() || !inRoom || IsAnyNear(heroes, at, kTouching)) return false;
            heroes.push_back(at);
        }
        // A copy lags, so it is only where its hero is once that has stopped.
        return std::all_of(racers.begin(), racers.end(), [&heroes](Racer& racer) {
            const auto shown = racer.Positions("Hero");
            return std::all_of(heroes.begin(), heroes.end(),
                               [&](Vec2 hero) { return IsAnyNear(shown, hero, kSamePlace); });
        });
    });
}

void Meeting::Enter(Racer& leader, int level) {
    // The block has to stand before the hero is put into it, and the leader's own view of it is
    // what counts here.
    Await("the level's block", [&] {
        return IsAnyNear(leader.Positions("LevelRoot"), {0.0f, race::BlockBottom(level)}, 1.0f);
    });
    leader.Place({-2.5f, race::BlockBottom(level) + 0.5f});
    // Covers the dead as well as the living: each racer's hero has to arrive in the level.
    AwaitAll("the portal", [&](Racer& racer) { return LevelOf(racer.HeroAt()) == level; });
}

void Meeting::RunIntoMonsters(Racer& racer, const std::function<bool()>& done) {
    const Vec2 start = racer.HeroAt();
    // Any higher, and the hero might cross into the next level.
    const float top = race::BlockBottom(LevelOf(start) + 1) - 1.0f;
    std::size_t tries = 0;
    Await("a meeting with a monster", [&] {
        if (done()) return true;
        auto monsters = racer.Positions("Monster");
        std::erase_if(monsters, [&](Vec2 at) { return at.y < start.y || at.y > top; });
        // The list is read again on each poll and may shrink, hence the remainder: with three
        // monsters the tries go to 0, 1, 2, 0 and so on. The turn that Await steps afterwards
        // gives the contact time to take effect. With no monster in range, the game just runs on.
        if (!monsters.empty()) racer.Place(monsters[tries++ % monsters.size()]);
        return false;
    });
    // Back to where it stood, so that the hero does not stay among the monsters once the goal is
    // reached.
    racer.Place(start);
}

void Meeting::Die(Racer& racer) {
    // Goes on through a shield: a meeting that only bursts it leaves the hero alive, and the next
    // monster is tried.
    RunIntoMonsters(racer, [&racer] { return racer.IsDead(); });
}

void Meeting::TearDown() {
    for (Racer& racer : racers) {
        // State and scoreboard must be read before Finish, while the process still answers.
        if (HasFailure())
            ADD_FAILURE() << racer.name << ": " << racer.State()
                          << testing::PrintToString(racer.Scoreboard());
        EXPECT_EQ(racer.Game().Finish(), 0) << racer.name;
        // Honest peers never send what another has to drop.
        EXPECT_THAT(racer.Game().Errors(), testing::Not(testing::HasSubstr("Dropped"))) << racer.name;
    }
}

}  // namespace brimblet::test
