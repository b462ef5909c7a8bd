/*
 * Prepares a data folder for one player, starts the game on it as a process of its own, and turns
 * the game's JSON answers into plain values. The constructor must finish writing the preferences
 * before the process starts. After that, each query is a command sent to the running game, and the
 * lookups by class and path all build on Active. Nothing is cached, so two calls may differ if the
 * game has been stepped in between.
 */
#include "race/Racer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Options.h"
#include "engine/platform/Preferences.h"
#include "utility/SceneNames.h"

namespace brimblet::test {

Racer::Racer(std::string nickName, const RacePorts& ports, double loss) : name(std::move(nickName)) {
    // The preferences are static and thus shared by all racers of the test process. They are saved
    // and closed again before the game starts, so that it finds them on disk and the next racer
    // can open its own.
    Preferences::Open(mData / "prefs.db");
    Preferences::SetString("NetNickName", name);
    // Fixed, because tests compare shown texts such as "Join Ant" word for word.
    Preferences::SetString("Language", "English");
    Preferences::SetInt("Coin", kCoins);
    Preferences::Save();
    Preferences::Close();

    // With a loss, the game is told the port of the link, which in turn is given the real race
    // port. Without one, no link is made and the game uses the race port directly.
    const auto racePort = loss > 0.0 ? mLink.emplace(ports.race.Number(), loss).Port() : ports.race.Number();
    // A seed of its own, so that two peers never agree by chance.
    const int seed = static_cast<unsigned char>(name.front());
    // The seed is the code of the first letter, 65 for Ant and 66 for Bee, so the racers of one
    // test need different initials. Only the race port may lead through the link; discovery is not
    // subject to loss.
    mGame.emplace(
        mData.Path(),
        std::vector<std::string>{"--broadcast", kLoopbackBroadcast, "--race-port", std::to_string(racePort),
                                 "--discovery-port", std::to_string(ports.discovery.Number()), "--seed",
                                 std::to_string(seed), "--scene", std::string(scenes::Lobby)});
}

Vec2 Racer::HeroAt() {
    // Both coordinates come from one answer, so they belong to the same frame.
    const auto hero = State()["hero"];
    return {hero["x"].get<float>(), hero["y"].get<float>()};
}

void Racer::Place(Vec2 position) {
    mGame->Run(fmt::format("place {} {}", position.x, position.y));
}

std::vector<nlohmann::json> Racer::Active(const std::string& className, std::string_view pathEnd) {
    auto objects = mGame->Run("objects " + className)["objects"].get<std::vector<nlohmann::json>>();
    // An empty `pathEnd` matches any path, so by default only the inactive objects are dropped.
    std::erase_if(objects, [pathEnd](const nlohmann::json& object) {
        return object["active"] != true || !object["path"].get<std::string>().ends_with(pathEnd);
    });
    return objects;
}

std::vector<Vec2> Racer::Positions(const std::string& className, std::string_view pathEnd) {
    std::vector<Vec2> positions;
    for (const auto& object : Active(className, pathEnd)) {
        positions.emplace_back(object["position"][0].get<float>(), object["position"][1].get<float>());
    }
    return positions;
}

std::vector<std::string> Racer::Texts(std::string_view pathEnd) {
    std::vector<std::string> texts;
    for (const auto& object : Active("Text", pathEnd)) texts.push_back(object["text"]);
    return texts;
}

bool Racer::HasButton(std::string_view onClick) {
    const auto buttons = Active("Button");
    return std::any_of(buttons.begin(), buttons.end(),
                       [onClick](const nlohmann::json& button) { return button["onClick"] == onClick; });
}

Racer::Scores Racer::Scoreboard() {
    const auto names = Texts("Nick name bar/nickName");
    const auto scores = Texts("Nick name bar/score");
    Scores board;
    // Names and scores are listed separately and paired by position, which works because the game
    // does not step between the two queries. A missing score or one that is not a number throws.
    for (std::size_t i = 0; i < names.size(); ++i) board.emplace_back(names[i], std::stoi(scores.at(i)));
    return board;
}

std::vector<std::string> Racer::Course() {
    std::vector<std::string> course;
    for (const char* className :
         {"LevelRoot", "Block", "Movement", "AntiGravityField", "Gun", "CheckPoint"}) {
        for (const auto& object : Active(className)) {
            // Objects under other roots are left out, since they are not part of the blocks that
            // peers must share.
            if (object["path"].get<std::string>().starts_with("root")) {
                course.push_back(object["path"].dump() + object["position"].dump());
            }
        }
    }
    // Sorted, so that two courses can be compared as whole lists whatever order the games named
    // their objects in.
    std::sort(course.begin(), course.end());
    return course;
}

}  // namespace brimblet::test
