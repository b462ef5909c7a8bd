/*
 * Talks to the driver program in commands and JSON answers, one line each. Run pairs a command
 * with the next answer, so answers to earlier WriteLine calls must be taken with Answer first.
 */
#include "support/DriveProcess.h"

#include <fmt/core.h>

namespace brimblet::test {
namespace {

std::vector<std::string> Command(const std::filesystem::path& dataDir, std::vector<std::string> options) {
    // The program and its data folder go in front, as the base class expects the program first.
    options.insert(options.begin(), {ChildProcess::Built("brimblet-drive"), "--data-dir", dataDir});
    return options;
}

}  // namespace

DriveProcess::DriveProcess(const std::filesystem::path& dataDir, std::vector<std::string> options)
    : ChildProcess(Command(dataDir, std::move(options))) {}

nlohmann::json DriveProcess::Answer() {
    const std::optional<std::string> line = ReadLine();
    if (!line) throw std::runtime_error("the driver has ended: " + Errors());
    return nlohmann::json::parse(*line);
}

nlohmann::json DriveProcess::Run(const std::string& command) {
    WriteLine(command);
    nlohmann::json answer = Answer();
    // An answer without "ok" reads as null here and throws as well.
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

void DriveProcess::TapButton(const std::string& name) {
    const nlohmann::json answer = Run("objects Button");
    for (const auto& button : answer["objects"]) {
        if (button["active"] != true || (button["onClick"] != name && button["path"] != name)) continue;
        // The rectangle is a corner and a size: 10, 20, 100, 40 is tapped at 60, 40.
        const auto [x, y, width, height] = button["rect"].get<std::array<float, 4>>();
        Run(fmt::format("tap {} {}", x + width / 2, y + height / 2));
        return;
    }
    throw std::runtime_error("no active button " + name);
}

}  // namespace brimblet::test
