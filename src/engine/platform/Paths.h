#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The folders of a running game. All are absolute and end without a separator.
namespace engine::Paths {

/// `../share/games/brimblet` from the program's folder. It is read-only and holds the streaming assets too.
const std::filesystem::path& Assets();
/// The file at a path such as "shaders/ink.vert". Throws `std::runtime_error`, naming it, if it is missing.
std::filesystem::path Asset(std::string_view relative);
/// The bytes of that file. Throws `std::runtime_error`, naming it, if it cannot be read.
std::string ReadAsset(std::string_view relative);

/// Where the player's files are kept; empty until it is set.
const std::filesystem::path& PersistentData();
/// Creates the folder if need be. Throws `std::runtime_error`, naming it, if it cannot be written to.
void SetPersistentData(const std::filesystem::path& folder);
/// `$XDG_DATA_HOME/brimblet`. Throws `std::runtime_error` if the user has no home.
std::filesystem::path DefaultPersistentData();

}  // namespace engine::Paths
