// PlayerPrefs over SQLite: one table (key, type, value), read whole at first use into a map;
// changed keys are remembered and written back per flush inside BEGIN IMMEDIATE ... COMMIT.
// A database that cannot be read is moved aside (prefs.sqlite.corrupt) and started afresh.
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
};

// Never destroyed: preferences may be touched from other static destructors at exit.
PrefsState& State() {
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

// Opens the file and reads every row into s.values; code receives SQLite's result code.
bool OpenAndLoad(PrefsState& s, std::string& error, int& code) {
    s.values.clear();
    code = sqlite3_open_v2(s.file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = s.db ? sqlite3_errmsg(s.db) : "out of memory";
        CloseDb(s);
        return false;
    }
    sqlite3_extended_result_codes(s.db, 1);
    sqlite3_busy_timeout(s.db, 2000);
    if (!Exec(s.db, "PRAGMA journal_mode=WAL;", &error, &code) ||
        !Exec(s.db, "PRAGMA synchronous=FULL;", &error, &code) ||
        !Exec(s.db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
              " WITHOUT ROWID;",
              &error, &code)) {
        CloseDb(s);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs;", -1, &stmt, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(s.db);
        CloseDb(s);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(stmt, 0);
        std::string key(reinterpret_cast<const char*>(keyText ? keyText : reinterpret_cast<const unsigned char*>("")),
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        int type = sqlite3_column_int(stmt, 1);
        if (type == kInt) {
            s.values[key] = static_cast<int>(sqlite3_column_int64(stmt, 2));
        } else if (type == kFloat) {
            s.values[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
        } else if (type == kString) {
            const unsigned char* text = sqlite3_column_text(stmt, 2);
            s.values[key] = std::string(text ? reinterpret_cast<const char*>(text) : "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        } else {
            IoLog(IoLogLevel::Warning, "[PlayerPrefs] Ignoring key '" + key + "' of unknown stored type");
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        code = rc;
        error = sqlite3_errmsg(s.db);
        CloseDb(s);
        s.values.clear();
        return false;
    }
    return true;
}

void EnsureLoaded(PrefsState& s) {
    if (s.loaded) return;
    s.loaded = true;
    s.file = Paths::persistentDataPath() / "prefs.sqlite";
    std::string error;
    int code = SQLITE_OK;
    if (OpenAndLoad(s, error, code)) return;
    if (!IsDamaged(code)) {
        // A busy or unwritable file is not damaged: leave it alone and run on defaults.
        IoLog(IoLogLevel::Error,
              "[PlayerPrefs] Could not open " + s.file.string() + " (" + error + "); preferences will not be saved.");
        return;
    }

    // A damaged file must not keep the app from starting or from saving again: keep it for
    // inspection and begin with empty preferences.
    IoLog(IoLogLevel::Error, "[PlayerPrefs] Could not read " + s.file.string() + " (" + error +
                                 "); moving it aside and starting with empty preferences.");
    std::error_code ec;
    fs::rename(s.file, fs::path(s.file.string() + ".corrupt"), ec);
    fs::remove(fs::path(s.file.string() + "-wal"), ec);
    fs::remove(fs::path(s.file.string() + "-shm"), ec);
    if (!OpenAndLoad(s, error, code))
        IoLog(IoLogLevel::Error,
              "[PlayerPrefs] Could not create " + s.file.string() + " (" + error + "); preferences will not be saved.");
}

void Set(std::string_view key, Value value) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty.emplace(key);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

bool WriteDirty(PrefsState& s, std::string& error) {
    if (!s.db) {
        error = "no database is open";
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
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty.emplace(key);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool PlayerPrefs::Flush() {
    PrefsState& s = State();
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

bool PlayerPrefs::HasUnsavedChanges() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    return !s.dirty.empty() || s.clearAll;
}

void PlayerPrefs::ResetForTesting() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    CloseDb(s);
    s.loaded = false;
    s.file.clear();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.reportedFlushFailure = false;
}

} // namespace engine

namespace {
const bool kProcessStateReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Storage, "engine: player preferences", [] { engine::PlayerPrefs::ResetForTesting(); });
} // namespace
