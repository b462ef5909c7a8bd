#pragma once

#include <string>

#include "content/objects/MonsterTemplates.h"
#include "content/tower/TowerPieces.h"
#include "objects/monsters/Monster.h"
#include "support/LogCapture.h"
#include "support/PlayTest.h"

namespace brimblet::test {

/// An empty shaft of the scene "Game", to be furnished with monsters and shooters.
class HazardTest : public PlayTest {
protected:
    enum Kind { kWalker, kBomber, kGhost, kRusher, kBigGhost };

    static constexpr float kFloor = content::kFloorTop;
    /// The height of a hero that stands on the floor.
    static constexpr float kStanding = kFloor + kHeroClearance;

    void SetUp() override { StartInEmptyShaft(); }

    template <class T>
    static T& Put(const Template& source, Vec2 at, float angle = 0.0f) {
        return *Spawn(source, {.position = {at, 0.0f}, .angles = {0.0f, 0.0f, angle}}).Get<T>();
    }
    /// At the depth at which the builders put it.
    static Monster& PutMonster(Kind kind, Vec2 at) {
        return *Spawn(content::MonsterTemplates().at(kind), {{at, -0.1f}}).Get<Monster>();
    }

    /// Waits for the hero to die, and returns the reason that was reported; empty if it lives on.
    std::string DeathWithin(float seconds) {
        const LogCapture log;
        if (!StepUntil([] { return TheHero().IsDeath(); }, seconds)) return {};
        const std::string label = "Hero death reason : ";
        for (const std::string& line : log.infos) {
            if (const auto at = line.find(label); at != std::string::npos)
                return line.substr(at + label.size());
        }
        return "(not reported)";
    }
};

}  // namespace brimblet::test
