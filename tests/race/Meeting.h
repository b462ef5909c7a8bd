#pragma once

#include <functional>
#include <list>

#include <gmock/gmock.h>

#include "race/Racer.h"

namespace brimblet::test {

/// Games that race each other over loopback sockets, stepped in lockstep. The parameter is the percentage of
/// the packets between the host and each client that is lost. Whatever is awaited in vain throws.
class Meeting : public testing::TestWithParam<int> {
protected:
    using Check = std::function<bool(Racer&)>;

    enum class Role { Host, Client };

    /// A game that waits in its lobby. A client reaches the host through a link of its own.
    Racer& Launch(std::string nickName, Role role = Role::Client);
    /// Launches them all; the first hosts, and the others tap its entry together.
    void StartRace(const std::vector<std::string>& nickNames);
    /// Waits for the host's entry in that lobby, and taps it.
    void TapHostEntry(Racer& racer);
    Racer& Player(std::string_view nickName);
    /// Ends its process with SIGKILL. Its link keeps its port until the end of the test.
    void Kill(Racer& racer);

    void Step(int frames);
    void Await(std::string_view what, const std::function<bool()>& done);
    /// Until `check` holds on every game at once.
    void AwaitAll(std::string_view what, const Check& check);
    void AwaitPlayers(std::size_t count);
    /// Until all scoreboards agree, best first, and hold these points for levels.
    void AwaitScores(const Racer::Scores& forLevels);
    /// Until every peer has the host's blocks, from that of `lowestLevel` up, and its clock.
    void AwaitSameRace(int lowestLevel);
    /// Until the heroes are alive and at rest in the room of `level`, no two in each other, and every peer
    /// shows each where it is.
    void AwaitAllFreeIn(int level);

    /// Puts the hero over the line into `level`, and waits for the portal to bring the others.
    void Enter(Racer& leader, int level);
    /// Puts the hero on one monster of its level after another, until `done`.
    void RunIntoMonsters(Racer& racer, const std::function<bool()>& done);
    void Die(Racer& racer);

    void TearDown() override;

    RacePorts ports;
    /// A host goes on sending to a killed client's port for seconds. Released early, that port could be
    /// given to a link of another test, which would then join the two races.
    std::list<Racer> killed;
    std::list<Racer> racers;

private:
    void RunAll(const std::string& command);
};

}  // namespace brimblet::test
