/*
 * Stores the preferences as rows of one SQLite table. The constructor checks the file, sets up
 * journal and table, and prepares the two statements that saves use again and again. `Read` loads
 * all rows, and `Write` applies a set of changes in one transaction. Results pass through `Check`,
 * which throws an `Error` that also says whether the file itself is to blame.
 */
#include "engine/platform/PreferencesFile.h"

#include <utility>

#include <sqlite3.h>

namespace engine {
namespace {

// How long SQLite keeps trying when another connection holds a lock.
constexpr int kOpenPatienceMs = 2000;
/// A save runs inside a frame, and can be tried again.
constexpr int kSavePatienceMs = 10;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length comes from SQLite, so a zero byte inside the text doesn't cut it short.
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// A real, a blob or an integer such as 3000000000, too big for a 32-bit `int`, gives a default
// value. The type is asked first, because reading a column may convert it.
PreferencesFile::Value ValueAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return TextAt(row, column);
    const sqlite3_int64 number = sqlite3_column_int64(row, column);
    if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
    return {};
}

/// Whether the latest failure lies in the file, rather than in the machine's state at the moment.
bool BlamesTheFile(sqlite3* database) {
    switch (sqlite3_errcode(database)) {
        case SQLITE_BUSY:
        case SQLITE_FULL:
        case SQLITE_NOMEM: return false;
        // Even reading needs room on the disk, for the journal's index.
        case SQLITE_IOERR: return sqlite3_extended_errcode(database) == SQLITE_IOERR_READ;
        // SQLITE_CORRUPT and SQLITE_NOTADB end up here.
        default: return true;
    }
}

// SQLITE_STATIC means that SQLite makes no copy: the text must stay alive and unchanged until the
// statement has run.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& file)
    : mDatabase(nullptr, sqlite3_close), mPut(nullptr, sqlite3_finalize), mDelete(nullptr, sqlite3_finalize) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // check, so that it gets closed and can supply the error message.
    mDatabase.reset(database);
    Check(opened);
    sqlite3_busy_timeout(database, kOpenPatienceMs);
    // Reading comes first, so that a damaged file is found out before anything is written to it.
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    // The check answers with a row reading "ok" or describing a problem, so damage can show in the
    // text while the call itself succeeds.
    if (TextAt(verdict.get(), 0) != "ok") throw Error(sqlite3_errstr(SQLITE_CORRUPT), true);
    // The statement lives until the constructor ends. Unless reset, its unfinished read would
    // stand in the way of changing the journal mode.
    sqlite3_reset(verdict.get());

    // In this pairing a commit usually needs no sync. A power cut may undo the latest saves, but a
    // kill of the process doesn't.
    Execute("PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    mPut = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    mDelete = Prepare("DELETE FROM prefs WHERE key = ?1");
    sqlite3_busy_timeout(database, kSavePatienceMs);
}

PreferencesFile::Values PreferencesFile::Read() {
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
        values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void PreferencesFile::Write(const Values& values, const Keys& changed) {
    // Takes the write lock at once, so a busy file shows before anything is changed. It stands
    // outside the `try`, as a failure here leaves no transaction to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string_view key : changed) {
            const auto found = values.find(key);
            WriteKey(key, found != values.end() ? &found->second : nullptr);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Not through `Execute`, which could throw an error of its own and hide the first one.
        sqlite3_exec(mDatabase.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::Checkpoint() {
    Check(sqlite3_wal_checkpoint(mDatabase.get(), nullptr));
}

void PreferencesFile::WriteKey(std::string_view key, const Value* value) {
    sqlite3_stmt* statement = value != nullptr ? mPut.get() : mDelete.get();
    Check(BindText(statement, 1, key));
    // `get_if` answers null for a null pointer, so a deletion binds the key alone.
    if (const auto* number = std::get_if<int>(value)) Check(sqlite3_bind_int(statement, 2, *number));
    if (const auto* text = std::get_if<std::string>(value)) Check(BindText(statement, 2, *text));
    // The result can be ignored, because `sqlite3_reset` reports the same failure. The reset also
    // readies the statement for the next key and is needed after a failure too.
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));
}

// Message and blame describe the connection's latest call, so no other call may come between the
// failure and this check.
int PreferencesFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw Error(sqlite3_errmsg(mDatabase.get()), BlamesTheFile(mDatabase.get()));
}

void PreferencesFile::Execute(const char* sql) {
    Check(sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr));
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the statement null, so there is nothing to finalize when this
    // throws.
    Check(sqlite3_prepare_v2(mDatabase.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

}  // namespace engine
