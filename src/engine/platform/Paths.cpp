/*
 * Finds the game's read-only assets from the place of the executable, and keeps the folder for the
 * player's files. `DefaultPersistentData` only proposes a folder; `SetPersistentData` has to
 * accept one before `PersistentData` returns anything but an empty path.
 */
#include "engine/platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

namespace engine::Paths {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "brimblet";

fs::path gPersistentData;

// An unset variable and an empty one both give an empty path.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

}  // namespace

const fs::path& Assets() {
    // Resolved once. A program at /usr/bin/game gives /usr/share/games/brimblet.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/games" / kFolderName;
    return folder;
}

fs::path Asset(std::string_view relative) {
    // Without `relative_path`, a leading slash would make the operand absolute and replace the
    // assets folder.
    fs::path file = Assets() / fs::path(relative).relative_path();
    std::error_code error;
    if (!fs::exists(file, error)) throw std::runtime_error("missing asset " + file.string());
    return file;
}

std::string ReadAsset(std::string_view relative) {
    const fs::path file = Asset(relative);
    const std::ifstream stream(file, std::ios::binary);
    // A directory can open as a stream on Linux, so the kind of file is tested too.
    if (!stream || !fs::is_regular_file(file)) throw std::runtime_error("cannot read asset " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const fs::path& PersistentData() {
    return gPersistentData;
}

void SetPersistentData(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists succeeds whatever its permissions, so they are tested
    // separately.
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    // Reached only after every test, so a refused folder leaves the earlier one in place.
    gPersistentData = fs::canonical(folder);
}

fs::path DefaultPersistentData() {
    // An empty or relative value is passed over in favour of HOME.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
    const fs::path home = FromEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
    return home / ".local/share" / kFolderName;
}

}  // namespace engine::Paths
