#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Integers and texts by key. Reads and writes work on memory, also while no file is open; `Save` makes
/// them last. A kill at any moment leaves the file at its last completed save.
namespace engine::Preferences {

/// Replaces what is in memory with the file's content. A damaged file is moved aside, with a logged error,
/// and the store starts empty. Throws `std::runtime_error` if no file can be kept there.
void Open(const std::filesystem::path& file);
/// Closes the file without saving, and forgets every key.
void Close();

/// True for a key of any type, which tells a missing key from one of the wrong type.
bool Has(std::string_view key);
/// Nothing if the key is missing or holds anything but an integer that fits.
std::optional<int> GetInt(std::string_view key);
/// Nothing if the key is missing or holds anything but a text.
std::optional<std::string> GetString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes every change, all or none. A failure is logged, and the changes wait for the next save.
bool Save();
/// Folds the journal into the file. It can take milliseconds, so it is done between scenes.
void Checkpoint();

}  // namespace engine::Preferences
