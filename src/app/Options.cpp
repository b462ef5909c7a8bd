/*
 * Turns a command line into an Options value. Each Read function converts a whole text or gives
 * nothing, and AddOption ties such a function to a named option, so that nothing becomes a
 * validation error. ParseOptions registers the shared options for both programs, adds the driver's
 * own only for the driver, and then parses. CLI11 writes straight into the local Options object
 * during that parse.
 */
#include "app/Options.h"

#include <charconv>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/platform/Screen.h"

namespace brimblet {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;
constexpr int kNoon = 12;

// The number must fill the whole text: "80" is read, while "80x", "+80", " 80" and an empty text
// are refused. So is a number that does not fit the type, such as 70000 for a 16-bit port.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<glm::ivec2> ReadSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that cannot be read becomes 0, which the minimum below refuses. "1280x720" gives 1280
    // and 720; "1280x" gives 1280 and 0 and fails, as does "10x20x30", whose second part is
    // "20x30".
    const glm::ivec2 size{ReadNumber<int>(text.substr(0, cross)).value_or(0),
                          ReadNumber<int>(text.substr(cross + 1)).value_or(0)};
    // Both limits are inclusive: 16x8192 passes and 15x100 does not.
    if (std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide)
        return std::nullopt;
    return size;
}

std::optional<std::uint16_t> ReadPort(std::string_view text) {
    const auto port = ReadNumber<std::uint16_t>(text);
    // An empty optional does not equal 0, so an unreadable port passes through here as it is,
    // still empty.
    return port == 0 ? std::nullopt : port;
}

std::optional<engine::DateTime> ReadDate(std::string_view text) {
    auto date = engine::DateTime::Parse(text);
    // A text that equals the date's own date text names no time, so it is placed at noon. Any
    // other accepted text keeps the hour that Parse gave it.
    if (date && text == date->DateText()) date->hour = kNoon;
    return date;
}

/// An option whose text `read` turns into a value, or refuses as not being `expected`.
template <class Value>
CLI::Option* AddOption(CLI::App& app, const std::string& name, std::optional<Value>& value,
                       std::optional<Value> (*read)(std::string_view), const std::string& expected) {
    // The callback runs in app.parse, after this function has returned. It therefore holds copies
    // of the name, reader and message, and refers only to `value`, which must outlive the parse.
    return app.add_option_function<std::string>(
        name, [&value, name, read, expected](const std::string& text) {
            value = read(text);
            if (!value) throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
        });
}

void AddGameOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataDir, "Folder of the player's record [$XDG_DATA_HOME/brimblet]")
        ->type_name("DIR");
    AddOption(app, "--size", options.size, ReadSize,
              fmt::format("WxH with sides from {} to {}", kShortestSide, kLongestSide))
        ->description("Screen size in pixels")
        ->type_name("WxH");
    // The empty description keeps the validator's own label out of the help text.
    app.add_option("--broadcast", options.broadcast, "Where a host announces its race")
        ->type_name("ADDRESS")
        ->check(CLI::Validator(CLI::ValidIPV4).description(""));
    AddOption(app, "--race-port", options.racePort, ReadPort, "a port from 1 to 65535")
        ->description("UDP port on which races are hosted and joined")
        ->type_name("PORT");
    AddOption(app, "--discovery-port", options.discoveryPort, ReadPort, "a port from 1 to 65535")
        ->description("UDP port on which races are announced")
        ->type_name("PORT");
}

void AddDriverOptions(CLI::App& app, Options& options) {
    // Assigned before the parse, these are defaults that --size and --broadcast can still replace.
    options.size = {engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight};
    options.broadcast = kLoopbackBroadcast;
    AddOption(app, "--seed", options.seed, ReadNumber<std::uint64_t>, "a whole number from 0")
        ->description("Seed of the random generator")
        ->type_name("N");
    AddOption(app, "--date", options.date, ReadDate, "a date as YYYY-MM-DD")
        ->description("The calendar's date")
        ->type_name("YYYY-MM-DD");
    app.add_option("--scene", options.scene, "Scene to load before the first command")->type_name("NAME");
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    const bool game = program == Program::Game;
    CLI::App app(game ? "Brimblet: climb an endless tower."
                      : "Brimblet without a window: one command a line in, one line of JSON out.",
                 game ? "brimblet" : "brimblet-drive");
    app.set_version_flag("--version", app.get_name() + " " BRIMBLET_VERSION);
    Options options;
    AddGameOptions(app, options);
    if (!game) AddDriverOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // CLI11 reports a request for help or the version as an exception, and exit prints its
        // text. Errors in the options are not caught here; they derive from std::runtime_error and
        // go on to the caller.
        app.exit(answered);
        return std::nullopt;
    }
    return options;
}

}  // namespace brimblet
