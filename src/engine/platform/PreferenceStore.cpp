/*
 * Keeps all preferences in a map and writes only what changed to an SQLite file. Loading fills the
 * map; `Set`, `Delete` and `DeleteAll` alter it and note what the file lacks; `Save` replays those
 * notes in one transaction and forgets them only after it commits. `Database` turns SQLite's codes
 * into exceptions, and their type decides the recovery: damage leads to a fresh file, while any
 * other failure leaves the file alone. The store has no lock, so its caller must let in one thread
 * at a time.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace gobble {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr int kSetUpAttempts = 20;
constexpr int kSetUpPauseMilliseconds = 10;

// The value column has no type, so that each entry keeps its own kind.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// The file's content is at fault, as opposed to the disk or the folder.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text must be fetched before its length, since fetching may convert the value and the length
// is that of the converted form. Passing the length keeps zero bytes inside the text. A null
// pointer gives an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// A number that the file holds past the range of its kind, which the game never writes, is kept as its text, so that
// a reader of that kind passes it over as it does any entry of another kind.
PreferenceValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, column);
            // For example 3000000000 is above 2147483647, so it becomes the string "3000000000"
            // and a reader of integers gets its fallback.
            if (std::in_range<std::int32_t>(value)) return static_cast<std::int32_t>(value);
            return ColumnText(row, column);
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, column);
            // An infinity passes this test and stays a float; a finite 1e300 would not fit and is
            // kept as text.
            if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
                return ColumnText(row, column);
            }
            return static_cast<float>(value);
        }
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which is how SQLite stores a NaN
        default: return ColumnText(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, std::int32_t value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

// `SQLITE_STATIC` tells SQLite not to copy the characters, so the string must outlive the
// statement's last step.
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ImmutableUri(const std::filesystem::path& file) {
    std::string path = std::filesystem::absolute(file).string();
    // The percent sign must come first, or it would escape the signs that the other two
    // replacements add. "a#b%.db" becomes "a#b%25.db" and then "a%23b%25.db".
    for (const char* reserved : {"%", "?", "#"}) {
        path = Strings::ReplaceAll(path, reserved, fmt::format("%{:02X}", static_cast<int>(*reserved)));
    }
    return "file://" + path + "?immutable=1";
}

bool HasContent(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Only a file that is surely missing counts as empty. With any other error, such as a refused
    // permission, there may be content, and the callers must allow for it.
    if (error) return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
    return size > 0;
}

/// Returns the new name; an earlier damaged file is never overwritten.
std::string MoveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    // If "x.damaged" is taken, the next names tried are "x.damaged-2" and "x.damaged-3".
    for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
    // The log and shared-memory files go along with the database; a log left behind could be taken
    // for that of the fresh file. A failed rename throws an error that is also a
    // `std::runtime_error`, which the callers of the store's loading and saving steps catch.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (Files::Exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

/// One connection. Failures throw `DamagedFile` or another `std::runtime_error`; closing rolls back what is open.
class PreferenceStore::Database {
public:
    static std::unique_ptr<Database> OpenForWriting(const std::filesystem::path& file) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) throw std::system_error(error);

        auto database = std::make_unique<Database>(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // When two processes create the file at once, one is told "busy" without the timeout being applied.
        int code = database->TryExecute(kSetUp);
        // Running the whole set-up again does no harm, because the table is created only if it
        // does not exist. Codes other than busy end the loop at once and are judged by `Check`.
        for (int attempt = 1; code == SQLITE_BUSY && attempt < kSetUpAttempts; ++attempt) {
            sqlite3_sleep(kSetUpPauseMilliseconds);
            code = database->TryExecute(kSetUp);
        }
        database->Check(code);
        sqlite3_busy_timeout(database->_connection.get(), kBusyTimeoutMilliseconds);
        return database;
    }

    Database(const std::string& name, int flags) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
        // SQLite can hand back a connection even when opening fails. Owning it before the check
        // lets `Check` read its message and gets it closed when the constructor throws.
        _connection.reset(connection);
        Check(code);
        // Each wait is 2000 / 20 = 100 ms at first, so that the retries in `OpenForWriting` add up
        // to roughly one full timeout. It sets the full 2000 ms once the set-up is done.
        sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds / kSetUpAttempts);
    }

    void Execute(const char* sql) { Check(TryExecute(sql)); }

    // The entries gather in a local map, so a failure halfway leaves the caller's map untouched.
    std::map<std::string, PreferenceValue, std::less<>> ReadAll() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || ColumnText(check.get(), 0) != "ok") throw DamagedFile("it fails its integrity check");

        std::map<std::string, PreferenceValue, std::less<>> entries;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) entries.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
        return entries;
    }

    void Put(const std::string& key, const PreferenceValue& value) {
        const Statement statement = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
        Bind(statement.get(), 1, key);
        // The kind held picks the `Bind` overload, so an integer, a float and a string are stored
        // as different types and `ColumnValue` gives back the same kind.
        std::visit([&](const auto& held) { Bind(statement.get(), 2, held); }, value);
        Step(statement);
    }

    // Removing a key that has no row is not an error, so an entry set and deleted between two
    // saves needs no special case.
    void Remove(const std::string& key) {
        const Statement statement = Prepare("DELETE FROM preferences WHERE key = ?");
        Bind(statement.get(), 1, key);
        Step(statement);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int TryExecute(const char* sql) { return sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        // On an error the statement stays null, so throwing before it has an owner leaks nothing.
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // True means that a row can be read, false that the statement has finished; everything else
    // throws.
    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }

    void Check(int code) {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
        const std::string message = sqlite3_errmsg(_connection.get());
        // Our statements are fixed, so the generic error can only come from a table that is not as we made it.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedFile(message);

        const int systemError = sqlite3_system_errno(_connection.get());
        // Only an input or output error with a number from the system can name the system's own
        // reason; the others carry just SQLite's message.
        if (code != SQLITE_IOERR || systemError == 0) throw std::runtime_error(message);
        throw std::system_error(systemError, std::generic_category(), message);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, sqlite3_close};
};

// `Load` deals with damage itself. What reaches this handler is trouble with the disk, the folder
// or a lock, and the store then goes on with what it can read.
PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::runtime_error& failure) {
        LoadWithoutWriting(failure.what());
    }
}

// Defined here because `Database` is incomplete in the header. Unsaved changes are dropped, not
// written.
PreferenceStore::~PreferenceStore() = default;

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const PreferenceValue* current = Find(key);
    // An equal value leaves nothing to save. The kinds must match too: the integer 1 and the float
    // 1.0 differ. A NaN equals nothing, so setting it again counts as a change.
    if (current && *current == value) return;
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
    // The noted key has no entry any more, which `WriteChanges` reads as an order to remove its
    // row.
    if (_entries.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
    _entries.clear();
    // Emptying the file covers all earlier changes; keys set after this are noted anew and written
    // after the emptying.
    _changedKeys.clear();
    _isCleared = true;
}

bool PreferenceStore::Save() {
    if (_changedKeys.empty() && !_isCleared) return true;
    // Refuses before the file is touched, and the changes stay in memory.
    if (_isPartial) return false;
    try {
        try {
            WriteChanges();
        } catch (const DamagedFile& damage) {
            // This marks every entry as changed, so the second attempt writes the whole map to the
            // new file. If that fails as well, the outer handler takes over.
            ReplaceDamagedFile(damage.what());
            WriteChanges();
        }
    } catch (const std::runtime_error& failure) {
        // Closing the connection rolls back a half-done transaction and makes the next save open
        // the file afresh.
        _database.reset();
        // Only the first of several failures in a row is reported; a successful save arms the
        // message again.
        if (!std::exchange(_isFailing, true)) {
            _problems.push_back(fmt::format("Cannot save progress to {}: {}. The last good save is unchanged.",
                                            _file.string(), failure.what()));
        }
        return false;
    }
    _changedKeys.clear();
    _isCleared = false;
    _isFailing = false;
    return true;
}

std::vector<std::string> PreferenceStore::TakeProblems() {
    return std::exchange(_problems, {});
}

void PreferenceStore::Load() {
    try {
        _database = Database::OpenForWriting(_file);
        _entries = _database->ReadAll();
    } catch (const DamagedFile& damage) {
        ReplaceDamagedFile(damage.what());
    }
}

// Even a reader needs to create files beside the database, unless it promises that nobody writes. That promise also
// makes it blind to saves that are still in the write-ahead log.
void PreferenceStore::LoadWithoutWriting(const std::string& cause) {
    // The file may have opened and then failed while being read, so the connection is dropped
    // before the second try.
    _database.reset();
    // A log with content may hold saves that the reader below cannot see, so this run must not
    // write over them.
    _isPartial = HasContent(_file.string() + "-wal");
    try {
        // A missing or empty file is no failure: the store is empty and complete, and a later save
        // may still succeed.
        if (HasContent(_file))
            _entries = Database(ImmutableUri(_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
    } catch (const std::runtime_error&) {
        _isPartial = true;
    }
    _problems.push_back(fmt::format("Cannot open {} for writing: {}. Progress cannot be saved {}.", _file.string(),
                                    cause, _isPartial ? "in this run" : "until that is mended"));
}

void PreferenceStore::ReplaceDamagedFile(const std::string& cause) {
    // The connection must be closed before the files are renamed, or it would go on using the ones
    // moved away.
    _database.reset();
    const std::string aside = MoveAside(_file.string());
    _problems.push_back(
        fmt::format("The saved progress in {} is damaged ({}). It was moved to {}; starting a fresh save.",
                    _file.string(), cause, aside));
    // While loading, the map is still empty and this marks nothing; during a save it makes the new
    // file receive everything.
    for (const auto& [key, value] : _entries) _changedKeys.insert(key);
}

void PreferenceStore::WriteChanges() {
    if (!_database) _database = Database::OpenForWriting(_file);
    // Takes the write lock at the start, so that another writer is met before any change is made.
    _database->Execute("BEGIN IMMEDIATE");
    // The order matters: after `DeleteAll` and then setting "coins", the old rows go first and the
    // new "coins" row survives.
    if (_isCleared) _database->Execute("DELETE FROM preferences");
    for (const std::string& key : _changedKeys) {
        if (const PreferenceValue* value = Find(key)) {
            _database->Put(key, *value);
        } else {
            _database->Remove(key);
        }
    }
    _database->Execute("COMMIT");
}

}  // namespace gobble
