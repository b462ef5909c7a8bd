#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "support/DriveProcess.h"
#include "support/FreePort.h"
#include "support/LossyLink.h"
#include "support/TempFolder.h"
#include "utility/Engine.h"

namespace brimblet::test {

/// One player's game, in a process of its own, and what can be seen of it. It starts in the lobby.
class Racer {
public:
    /// Nicknames with their scores, from the top down.
    using Scores = std::vector<std::pair<std::string, int>>;

    static constexpr int kCoins = 700;

    /// With a `loss`, that share of the packets between it and the host is dropped.
    Racer(std::string nickName, const RacePorts& ports, double loss);

    const std::string name;

    DriveProcess& Game() { return *mGame; }
    int DroppedPackets() const { return mLink ? mLink->Dropped() : 0; }

    nlohmann::json State() { return mGame->Run("state"); }
    bool IsIn(std::string_view scene) { return State()["scene"] == scene; }
    bool IsDead() { return State()["hero"]["dead"]; }
    Vec2 HeroAt();
    void Place(Vec2 position);

    /// The active objects with a component of that class, whose path ends with `pathEnd`.
    std::vector<nlohmann::json> Active(const std::string& className, std::string_view pathEnd = {});
    std::vector<Vec2> Positions(const std::string& className, std::string_view pathEnd = {});
    std::vector<std::string> Texts(std::string_view pathEnd);
    bool HasButton(std::string_view onClick);

    Scores Scoreboard();
    /// What stands where in its blocks, in an order that is the same on every peer.
    std::vector<std::string> Course();
    // Of all players, as this one sees them.
    std::size_t Heroes() { return Active("Hero").size(); }
    std::size_t Faces() { return Active("MeshJam").size(); }
    std::size_t Shields() { return Active("DoubleLife", "Player/DoubleLife").size(); }
    std::size_t Auras() { return Active("MeshRenderer", "Player/SuperModePrefab").size(); }
    bool ShowsGameOver() { return !Texts("Score board/currentScore").empty(); }

private:
    TempFolder mData;
    std::optional<LossyLink> mLink;
    std::optional<DriveProcess> mGame;
};

}  // namespace brimblet::test
