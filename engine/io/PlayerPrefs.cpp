// PlayerPrefs over SQLite: one table (key, type, value), read whole at first use into a map;
// changed keys are remembered and written back per flush inside BEGIN IMMEDIATE ... COMMIT.
// A damaged database is moved aside with its side files under a free name (prefs.sqlite.corrupt,
// prefs.sqlite.corrupt.2, ...), what still reads is salvaged into a fresh one; a file that can be
// read but not written (read-only or full folder) is loaded read-only for the run.
#include "engine/io/PlayerPrefs.h"

#include "engine/io/IoLog.h"
#include "engine/io/Paths.h"
#include "engine/io/ProcessState.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <variant>

namespace fs = std::filesystem;

namespace engine {
namespace {

enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    sqlite3* db = nullptr;
    fs::path file;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty;
    bool clearAll = false;
    bool reportedFlushFailure = false;
    // The file could only be read (the folder or disk takes no writes): flushes fail.
    bool readOnly = false;
    bool savesHeld = false; // see HoldSaves
};

// Never destroyed: preferences may be touched from other static destructors at exit.
PrefsState& PrefsGlobals() {
    static PrefsState* state = new PrefsState();
    return *state;
}

bool Exec(sqlite3* db, const char* sql, std::string* error, int* code = nullptr) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code) *code = rc;
    if (rc != SQLITE_OK) {
        if (error) *error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool IsDamaged(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void CloseDb(PrefsState& s) {
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

using Values = std::map<std::string, Value, std::less<>>;

// Reads the rows `sql` selects into out (a key already there keeps its value); returns the code
// that ended the read, SQLITE_DONE when every row was read.
int ReadRows(sqlite3* db, const char* sql, Values& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(stmt, 0);
        std::string key(reinterpret_cast<const char*>(keyText ? keyText : reinterpret_cast<const unsigned char*>("")),
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        int type = sqlite3_column_int(stmt, 1);
        if (type == kInt) {
            out.try_emplace(key, static_cast<int>(sqlite3_column_int64(stmt, 2)));
        } else if (type == kFloat) {
            out.try_emplace(key, static_cast<float>(sqlite3_column_double(stmt, 2)));
        } else if (type == kString) {
            const unsigned char* text = sqlite3_column_text(stmt, 2);
            out.try_emplace(key, std::string(text ? reinterpret_cast<const char*>(text) : "",
                                             static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2))));
        } else {
            IoLog(IoLogLevel::Warning, "[PlayerPrefs] Ignoring key '" + key + "' of unknown stored type");
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Reads every row that still reads from a damaged database: in key order up to the first damaged
// page, then from the other end back to it, so only the rows on damaged pages are lost.
void Salvage(sqlite3* db, Values& out) {
    if (ReadRows(db, "SELECT key, type, value FROM prefs ORDER BY key;", out) == SQLITE_DONE) return;
    ReadRows(db, "SELECT key, type, value FROM prefs ORDER BY key DESC;", out);
}

// A path as a "file:" URI: everything but unreserved characters and "/" percent-encoded.
std::string FileUri(const fs::path& file, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + query;
}

// Opens the file for reading only, for a folder or disk that takes no writes: first with its
// write-ahead log (which needs the side files), else the main file alone. Null when neither opens.
sqlite3* OpenReadOnly(const fs::path& file) {
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            // The first read shows whether the side files could be used; a damaged file is the
            // salvage's to read as far as it goes.
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK || IsDamaged(rc)) return db;
        }
        if (db) sqlite3_close_v2(db);
    }
    return nullptr;
}

// SQLite's structural check of the whole file. Damage that a read of the rows passes over (a page
// claiming cells it does not hold, two cells in one place) would otherwise take the next writes
// into a broken tree, and the values saved then would be lost when the damage shows at a later
// start. False, with a damaged file's code, when the check finds anything.
bool PassesCheck(sqlite3* db, std::string& error, int& code) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check(1);", -1, &stmt, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    const unsigned char* answer = code == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
    const std::string verdict = answer ? reinterpret_cast<const char*>(answer) : "";
    if (code == SQLITE_ROW && verdict == "ok") code = SQLITE_OK;
    else if (code == SQLITE_ROW) code = SQLITE_CORRUPT;
    if (code != SQLITE_OK) error = verdict.empty() ? sqlite3_errmsg(db) : "damaged (" + verdict + ")";
    sqlite3_finalize(stmt);
    return code == SQLITE_OK;
}

// Opens the file for writing and reads every row into s.values; code receives SQLite's result code.
bool Exists(const fs::path& path);

bool OpenAndLoad(PrefsState& s, std::string& error, int& code) {
    s.values.clear();
    // A file made now holds nothing to lose until its first values are written: it is set up
    // without waiting for the disk (a first start otherwise waits on seven syncs before its first
    // picture), and every write after that is synced in full. Cut short by a power loss, the new
    // file reads as damaged and is replaced like any damaged file.
    const bool fresh = !Exists(s.file);
    code = sqlite3_open_v2(s.file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = s.db ? sqlite3_errmsg(s.db) : "out of memory";
        CloseDb(s);
        return false;
    }
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, 2000);
    // Until the file has read whole, closing must not fold the log into it: a damaged file is
    // kept as it was found, with its log.
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!fresh && !PassesCheck(s.db, error, code)) {
        CloseDb(s);
        return false;
    }
    if (!Exec(s.db, fresh ? "PRAGMA synchronous=OFF;" : "PRAGMA synchronous=FULL;", &error, &code) ||
        !Exec(s.db, "PRAGMA journal_mode=WAL;", &error, &code) ||
        !Exec(s.db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
              " WITHOUT ROWID;",
              &error, &code) ||
        (fresh && !Exec(s.db, "PRAGMA synchronous=FULL;", &error, &code))) {
        CloseDb(s);
        return false;
    }
    code = ReadRows(s.db, "SELECT key, type, value FROM prefs;", s.values);
    if (code != SQLITE_DONE) {
        error = sqlite3_errmsg(s.db);
        CloseDb(s);
        s.values.clear();
        return false;
    }
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    code = SQLITE_OK;
    return true;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The first name beside the file that holds no earlier damaged copy: "prefs.sqlite.corrupt",
// then "prefs.sqlite.corrupt.2", ... A name counts as taken while it or its side files exist.
fs::path FreeDamagedName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate(file.string() + ".corrupt" + (n == 1 ? std::string() : "." + std::to_string(n)));
        if (!Exists(candidate) && !Exists(candidate.string() + "-wal") && !Exists(candidate.string() + "-shm"))
            return candidate;
    }
}

// Moves the database and its side files (write-ahead log, shared index) to target, keeping
// SQLite's naming so the copy opens with its log. True when the database itself moved.
bool MoveAside(const fs::path& file, const fs::path& target) {
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) return false;
    for (const char* side : {"-wal", "-shm"}) {
        const fs::path from(file.string() + side);
        if (!Exists(from)) continue;
        fs::rename(from, fs::path(target.string() + side), ec);
        if (ec) IoLog(IoLogLevel::Warning, "[PlayerPrefs] Could not move " + from.string() + " aside: " + ec.message());
    }
    return true;
}

Values ReadWhatReads(const fs::path& file) {
    Values values;
    if (sqlite3* db = OpenReadOnly(file)) {
        Salvage(db, values);
        sqlite3_close_v2(db);
    }
    return values;
}

bool WriteDirty(PrefsState& s, std::string& error);

void EnsureLoaded(PrefsState& s) {
    if (s.loaded) return;
    s.loaded = true;
    s.readOnly = false;
    s.file = Paths::persistentDataPath() / "prefs.sqlite";
    std::string error;
    int code = SQLITE_OK;
    if (OpenAndLoad(s, error, code)) return;
    const std::string file = s.file.string();
    if (!IsDamaged(code)) {
        // A folder or disk that takes no writes (read-only, full) does not make the file damaged:
        // the user's values are still loaded for this run, and saving fails with a log.
        s.readOnly = true;
        if (!Exists(s.file)) {
            IoLog(IoLogLevel::Error,
                  "[PlayerPrefs] Could not open " + file + " (" + error + "); preferences will not be saved.");
            return;
        }
        s.values = ReadWhatReads(s.file);
        IoLog(IoLogLevel::Error, "[PlayerPrefs] Could not open " + file + " for writing (" + error + "); read " +
                                     std::to_string(s.values.size()) +
                                     " stored values, and changes will not be saved in this run.");
        return;
    }

    // A damaged file must not keep the app from starting or from saving again, nor cost the user
    // what still reads: every damaged copy is kept under a name of its own (with its log), what
    // reads is salvaged from it, and a fresh database starts with the salvaged values.
    const fs::path aside = FreeDamagedName(s.file);
    if (!MoveAside(s.file, aside)) {
        s.readOnly = true;
        s.values = ReadWhatReads(s.file);
        IoLog(IoLogLevel::Error, "[PlayerPrefs] Could not read " + file + " (" + error + ") nor move it aside; read " +
                                     std::to_string(s.values.size()) +
                                     " values from it, and changes will not be saved in this run.");
        return;
    }
    Values salvaged = ReadWhatReads(aside);
    IoLog(IoLogLevel::Error, "[PlayerPrefs] Could not read " + file + " (" + error + "); kept it as " + aside.string() +
                                 " and recovered " + std::to_string(salvaged.size()) + " values.");
    if (!OpenAndLoad(s, error, code)) {
        s.readOnly = true;
        s.values = std::move(salvaged);
        IoLog(IoLogLevel::Error,
              "[PlayerPrefs] Could not create " + file + " (" + error + "); preferences will not be saved.");
        return;
    }
    s.values = std::move(salvaged);
    if (s.values.empty()) return;
    for (const auto& entry : s.values) s.dirty.insert(entry.first);
    // Stored at once, so a crash before the first flush does not lose them again.
    if (WriteDirty(s, error)) s.dirty.clear();
    else IoLog(IoLogLevel::Error, "[PlayerPrefs] Could not store the recovered values yet: " + error);
}

void Set(std::string_view key, Value value) {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty.emplace(key);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

bool WriteDirty(PrefsState& s, std::string& error) {
    if (!s.db) {
        error = s.readOnly ? "the preferences could only be read in this run" : "no database is open";
        return false;
    }
    if (!Exec(s.db, "BEGIN IMMEDIATE;", &error)) return false;
    auto rollback = [&] {
        Exec(s.db, "ROLLBACK;", nullptr);
        return false;
    };
    if (s.clearAll && !Exec(s.db, "DELETE FROM prefs;", &error)) return rollback();

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    auto finalize = [&] {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
    };
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3);", -1, &upsert,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1;", -1, &remove, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(s.db);
        finalize();
        return rollback();
    }
    for (const std::string& key : s.dirty) {
        auto it = s.values.find(key);
        sqlite3_stmt* stmt = it == s.values.end() ? remove : upsert;
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != s.values.end()) {
            const Value& v = it->second;
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int64(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(v);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(s.db);
            finalize();
            return rollback();
        }
    }
    finalize();
    if (!Exec(s.db, "COMMIT;", &error)) return rollback();
    return true;
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty.emplace(key);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool PlayerPrefs::Flush() {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    if (!s.loaded || (s.dirty.empty() && !s.clearAll)) return true;
    std::string error;
    if (!WriteDirty(s, error)) {
        // Logged once per run of failures so a full disk does not flood the log every frame.
        if (!s.reportedFlushFailure)
            IoLog(IoLogLevel::Error, "[PlayerPrefs] Could not save preferences to " + s.file.string() + ": " + error);
        s.reportedFlushFailure = true;
        return false;
    }
    s.reportedFlushFailure = false;
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

void PlayerPrefs::Save() {
    {
        PrefsState& s = PrefsGlobals();
        std::lock_guard lock(s.mutex);
        if (s.savesHeld) return;
    }
    (void)Flush();
}

void PlayerPrefs::HoldSaves(bool held) {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    s.savesHeld = held;
}

bool PlayerPrefs::HasUnsavedChanges() {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    return !s.dirty.empty() || s.clearAll;
}

void PlayerPrefs::ResetForTesting() {
    PrefsState& s = PrefsGlobals();
    std::lock_guard lock(s.mutex);
    CloseDb(s);
    s.loaded = false;
    s.file.clear();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.reportedFlushFailure = false;
    s.readOnly = false;
    s.savesHeld = false;
}

} // namespace engine

namespace {
const bool kProcessStateReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Storage, "engine: player preferences", [] { engine::PlayerPrefs::ResetForTesting(); });
} // namespace
