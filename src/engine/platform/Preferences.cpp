/*
 * Keeps all preferences in memory and writes the changed ones to a file on request. Getters and
 * setters touch only the map; setters also note the key in a list of changes. `Save` hands map and
 * list to the file, where a noted key that the map no longer holds means a deletion. `Open` and
 * `Close` discard whatever hasn't been saved.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/PreferencesFile.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

// Empty while no file is open; the map works all the same.
std::optional<PreferencesFile> gFile;
PreferencesFile::Values gValues;
PreferencesFile::Keys gChanged;
/// The texts that `gChanged` looks at. They are kept, because a save in play must not allocate.
std::set<std::string, std::less<>> gKeysEverChanged;

// Notes each key once. The list holds views, so they must point into the set, whose elements never
// move, and not at the caller's text, which may be gone by the time of the save.
void NoteChanged(std::string_view key) {
    if (std::find(gChanged.begin(), gChanged.end(), key) != gChanged.end()) return;
    const auto known = gKeysEverChanged.find(key);
    gChanged.emplace_back(known != gKeysEverChanged.end() ? *known : *gKeysEverChanged.emplace(key).first);
}

// Null both for a missing key and for a value of another type.
template <class Stored>
Stored* Find(std::string_view key) {
    const auto found = gValues.find(key);
    return found != gValues.end() ? std::get_if<Stored>(&found->second) : nullptr;
}

template <class Stored, class Given>
void Set(std::string_view key, Given value) {
    if (auto* stored = Find<Stored>(key)) {
        // Setting an equal value notes nothing, so it causes no write.
        if (*stored == value) return;
        *stored = value;
    } else {
        // Also reached when the key holds another type, which is then replaced.
        gValues[std::string(key)] = Stored(value);
    }
    NoteChanged(key);
}

/// Moves the file and its journals to a name that nothing has yet.
std::string MoveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    // The first free name of "x.damaged", "x.damaged-2", "x.damaged-3" and so on.
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
    // SQLite finds journals by the database's name. Left behind, they would be taken for those of
    // the new file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

void OpenOrStartAfresh(const fs::path& file) {
    try {
        gValues = gFile.emplace(file).Read();
    } catch (const PreferencesFile::Error& error) {
        // `Read` can fail with the file already open, so the connection is closed before the file
        // is moved.
        gFile.reset();
        // Only damage to an existing file justifies a fresh start. Other failures, such as a
        // locked file, go to the caller and leave the file where it is.
        if (!error.Damaged || !fs::exists(file)) throw;
        const std::string aside = MoveAside(file);
        Log::Error("cannot read {} ({}): moved it to {} and started afresh", file.string(), error.what(),
                   aside);
        gFile.emplace(file);
    }
}

}  // namespace

void Open(const fs::path& file) {
    Close();
    try {
        OpenOrStartAfresh(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

void Close() {
    gFile.reset();
    gValues.clear();
    gChanged.clear();
}

bool Has(std::string_view key) {
    return gValues.contains(key);
}

std::optional<int> GetInt(std::string_view key) {
    const auto* value = Find<int>(key);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> GetString(std::string_view key) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

void SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

void Delete(std::string_view key) {
    if (gValues.erase(std::string(key)) > 0) NoteChanged(key);
}

void DeleteAll() {
    // The names come from the map, so they are noted before it is cleared.
    for (const auto& entry : gValues) NoteChanged(entry.first);
    gValues.clear();
}

// On failure it returns before the list is cleared, so the next save tries the same keys again.
// With nothing changed, the file isn't touched.
bool Save() {
    try {
        if (gFile && !gChanged.empty()) gFile->Write(gValues, gChanged);
    } catch (const PreferencesFile::Error& error) {
        Log::Error("cannot save the preferences: {}", error.what());
        return false;
    }
    gChanged.clear();
    return true;
}

void Checkpoint() {
    try {
        if (gFile) gFile->Checkpoint();
    } catch (const PreferencesFile::Error& error) {
        Log::Error("cannot tidy the preferences: {}", error.what());
    }
}

}  // namespace engine::Preferences
