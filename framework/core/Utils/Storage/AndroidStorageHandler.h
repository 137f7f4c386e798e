// AndroidStorageHandler: one key-value store of texts whose values should outlive the app's own
// data. Every value goes to the engine's preferences and, when the device allows it (both storage
// permissions granted, external storage mounted), is mirrored into an encrypted file on the
// public external storage, which a later installation finds again and reads back.
//
// NOT A PLACE FOR SECRETS: the file lies on shared storage and its key comes from values built
// into the app. Account tokens are kept elsewhere.
//
// The backup file (path: external directory / file name): UTF-8 with a byte-order mark holding
// one Base64 string of AES-128-CBC ciphertext (see AESHasher) of the compact JSON
// {"createdAt": "yyyy-MM-dd HH:mm:ssZ" (universal time), "version": 1.0, "data": "<the table as
// a JSON object of strings>"}. It is read once, at the first operation, and rewritten whole at
// most once every 3 seconds of game time after a change, and whenever the app pauses or quits.
//
// Keeping data safe: a file that exists but cannot be read (not ours, another key, damaged) is
// renamed aside ("backup.dat.unreadable-<time>") before anything new is written, so it is never
// overwritten; if it cannot be moved aside, nothing is written for the rest of the run. A save
// that fails is logged and tried again at the next interval. Numbers are written and read in the
// invariant culture, so a change of the device's language never changes a stored number.
// Leans on the engine's preferences, atomic file writes and routines, the permission and
// external-storage queries, and AESHasher.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Crypto/AESHasher.h"
#include "framework/core/Utils/Dates/DateTime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API AndroidStorageHandler {
public:
    static constexpr const char* ReadExternalStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WriteExternalStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr float SaveInterval = 3.0f;
    static constexpr int CurrentSerializationVersion = 1;

    // Keeps the two values; nothing is read until the first operation. Without a key the store
    // runs on the preferences alone.
    AndroidStorageHandler(std::optional<AESHasher::Key> encryptionKey, std::string fileName);
    ~AndroidStorageHandler();
    AndroidStorageHandler(const AndroidStorageHandler&) = delete;
    AndroidStorageHandler& operator=(const AndroidStorageHandler&) = delete;

    // Initializes the store and tells whether the backup file is in use.
    bool IsSupported();
    // The table's value (it wins over the preferences), else the preferences' value (adopted
    // into the backup), else nothing.
    std::optional<std::string> ReadStringFromStore(const std::string& key);
    double ReadDoubleFromStore(const std::string& key, double defaultValue);
    int ReadIntFromStore(const std::string& key, int defaultValue);
    bool ReadBoolFromStore(const std::string& key, bool defaultValue);
    // The default when the key is absent; the zero date when its text is no date.
    DateTime ReadDateTimeFromStore(const std::string& key, const DateTime& defaultValue);
    void SetStringInStore(const std::string& key, const std::string& value);
    // Up to 15 significant digits.
    void WriteDoubleToStore(const std::string& key, double value);
    void WriteIntToStore(const std::string& key, int value);
    // "True" or "False".
    void WriteBoolToStore(const std::string& key, bool value);
    void WriteDateTimeToStore(const std::string& key, const DateTime& value);
    // Removes the key from both places; true when it was in either.
    bool DeleteStringFromStore(const std::string& key);
    bool StoreContainsKey(const std::string& key);

    // The table a backup file holds; nothing (and the reason) for bytes that are not a
    // backup this key reads.
    using Table = std::vector<std::pair<std::string, std::string>>;
    static std::optional<Table> ReadBackup(const AESHasher::Key& key, std::string_view bytes, std::string& reason);

    // Writes a pending backup now (the pause and quit flush); true when nothing is left pending.
    bool SaveIfRequested();
    // The backup file's full path; empty when the store is not supported.
    std::string ExternalStorageFilePath() const;

    struct State;

private:
    void Initialize();
    std::shared_ptr<State> m_State;
};

} // namespace VumoUtils
