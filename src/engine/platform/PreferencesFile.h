#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The database behind `Preferences`. Whatever fails throws its `Error`.
class PreferencesFile {
public:
    /// Empty for something that another program stored and that is neither.
    using Value = std::variant<std::monostate, int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::vector<std::string_view>;

    struct Error : std::runtime_error {
        Error(const char* message, bool damaged) : std::runtime_error(message), Damaged(damaged) {}

        /// False when the file may well be sound: another process holds it, or the disk is full.
        bool Damaged;
    };

    /// Creates the file if there is none.
    explicit PreferencesFile(const std::filesystem::path& file);

    Values Read();
    /// Stores the `changed` keys in one transaction; those that `values` lacks are deleted.
    void Write(const Values& values, const Keys& changed);
    void Checkpoint();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteKey(std::string_view key, const Value* value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDatabase;
    Statement mPut;
    Statement mDelete;
};

}  // namespace engine
