// AndroidStorageHandler: the mirrored table, the backup file and the save routine.
//
// [SECTION] State and text forms
// [SECTION] Backup file
// [SECTION] Operations
#include "framework/core/Utils/Storage/AndroidStorageHandler.h"

#include "framework/core/Utils/Dates/DateTimeUtil.h"
#include "framework/core/Utils/Disk/AndroidExternalStorageUtil.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/core/Utils/Storage/AndroidStorageSaveWatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/io/AsciiText.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>

namespace VumoUtils {

namespace fs = std::filesystem;

// [SECTION] State and text forms

struct AndroidStorageHandler::State {
    std::optional<AESHasher::Key> m_EncryptionKey;
    std::string m_FileName;
    bool m_IsInitialized = false;
    bool m_IsSupported = false;
    nlohmann::ordered_map<std::string, std::string> m_Storage;
    std::string m_ExternalStorageFilePath;
    bool m_RequestStorageSave = false;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool m_SavingBlocked = false;
    bool m_LastSaveFailed = false;
    std::shared_ptr<std::function<void()>> m_Flush;
    engine::Coroutine m_Routine;
};

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    std::string s(engine::TrimSpace(text));
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string DoubleText(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// [SECTION] Backup file

// Reads the backup into the table; false when the file exists but is not a backup we can read.
bool LoadFile(AndroidStorageHandler::State& s, std::string& reason) {
    std::string bytes;
    if (engine::IoResult r = engine::AtomicFile::Read(s.m_ExternalStorageFilePath, bytes); !r) {
        reason = r.error();
        return false;
    }
    std::optional<AndroidStorageHandler::Table> table =
        AndroidStorageHandler::ReadBackup(*s.m_EncryptionKey, bytes, reason);
    if (!table) return false;
    for (auto& [key, value] : *table) s.m_Storage[key] = std::move(value);
    return true;
}

// Moves an unreadable file out of the way so no save can overwrite it.
void KeepAside(AndroidStorageHandler::State& s, const std::string& reason) {
    const fs::path from = s.m_ExternalStorageFilePath;
    std::string stamp = DateTimeUtil::ToIso8601String(DateTime::UtcNow());
    for (char& c : stamp)
        if (c == ':' || c == '.') c = '-';
    fs::path to = from;
    to += ".unreadable-" + stamp;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        s.m_SavingBlocked = true;
        engine::Debug::LogError("[AndroidStorage] Could not read the backup file " + from.string() + " (" + reason +
                                ") nor move it aside (" + ec.message() +
                                "). It is left untouched and not written this run.");
        return;
    }
    engine::Debug::LogWarning("[AndroidStorage] Could not read the backup file " + from.string() + " (" + reason +
                              "). Kept it as " + to.string() + "; starting a new backup.");
}

bool SaveFile(AndroidStorageHandler::State& s) {
    s.m_RequestStorageSave = false;
    if (s.m_SavingBlocked) return true;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : s.m_Storage) data[key] = value;
    nlohmann::ordered_json envelope;
    envelope["createdAt"] = DateTimeUtil::ToString(DateTime::UtcNow());
    envelope["version"] = static_cast<double>(AndroidStorageHandler::CurrentSerializationVersion);
    envelope["data"] = data.dump();
    const std::string text = kBom + AESHasher::Encrypt(*s.m_EncryptionKey, envelope.dump());
    engine::IoResult r = engine::AtomicFile::Write(s.m_ExternalStorageFilePath, text);
    if (!r) {
        // Keep the request so the next interval tries again; say so once per run of failures.
        s.m_RequestStorageSave = true;
        if (!s.m_LastSaveFailed)
            engine::Debug::LogError("[AndroidStorage] Could not save the backup file " + s.m_ExternalStorageFilePath +
                                    ": " + r.error() + ". Trying again.");
        s.m_LastSaveFailed = true;
        return false;
    }
    if (s.m_LastSaveFailed) engine::Debug::Log("[AndroidStorage] Saved the backup file again.");
    s.m_LastSaveFailed = false;
    return true;
}

engine::Routine StorageSaveWatcherRoutine(std::weak_ptr<AndroidStorageHandler::State> weak) {
    while (true) {
        co_await engine::WaitForSeconds(AndroidStorageHandler::SaveInterval);
        auto s = weak.lock();
        if (!s) co_return;
        if (s->m_RequestStorageSave) SaveFile(*s);
    }
}

} // namespace

// [SECTION] Operations

std::optional<AndroidStorageHandler::Table> AndroidStorageHandler::ReadBackup(const AESHasher::Key& key,
                                                                              std::string_view bytes,
                                                                              std::string& reason) {
    std::string_view text = bytes;
    if (text.starts_with(kBom)) text.remove_prefix(3);
    std::optional<std::string> plain = AESHasher::Decrypt(key, text);
    if (!plain) {
        reason = "not Base64 ciphertext";
        return std::nullopt;
    }
    for (char& c : *plain)
        if (c == '\0') c = ' ';
    const nlohmann::json envelope = nlohmann::json::parse(*plain, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("data") ||
        !envelope["data"].is_string()) {
        reason = "not a backup envelope (another key, or damaged)";
        return std::nullopt;
    }
    const nlohmann::json data = nlohmann::json::parse(envelope["data"].get<std::string>(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        reason = "the backup's data is not a table";
        return std::nullopt;
    }
    Table table;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it->is_string()) table.emplace_back(it.key(), it->get<std::string>());
        else if (!it->is_null()) table.emplace_back(it.key(), it->dump());
    }
    return table;
}

AndroidStorageHandler::AndroidStorageHandler(std::optional<AESHasher::Key> encryptionKey, std::string fileName)
    : m_State(std::make_shared<State>()) {
    m_State->m_EncryptionKey = encryptionKey;
    m_State->m_FileName = std::move(fileName);
}

AndroidStorageHandler::~AndroidStorageHandler() {
    if (m_State->m_IsSupported && m_State->m_RequestStorageSave) SaveFile(*m_State);
}

void AndroidStorageHandler::Initialize() {
    State& s = *m_State;
    if (s.m_IsInitialized) return;
    s.m_IsInitialized = true;
    s.m_Storage.clear();
    s.m_IsSupported = s.m_EncryptionKey.has_value() &&
                      AndroidPermissionUtil::IsPermissionGranted(ReadExternalStoragePermission) &&
                      AndroidPermissionUtil::IsPermissionGranted(WriteExternalStoragePermission) &&
                      AndroidExternalStorageUtil::IsExternalStorageMounted();
    if (!s.m_IsSupported) return;
    s.m_ExternalStorageFilePath =
        (fs::path(AndroidExternalStorageUtil::GetExternalPublicDirectory()) / s.m_FileName).string();
    std::error_code ec;
    if (fs::exists(s.m_ExternalStorageFilePath, ec)) {
        std::string reason;
        if (!LoadFile(s, reason)) {
            s.m_Storage.clear();
            KeepAside(s, reason);
        }
    }
    if (auto watcher = AndroidStorageSaveWatcher::Instance()) {
        s.m_Routine = watcher->StartCoroutine(StorageSaveWatcherRoutine(m_State));
        std::weak_ptr<State> weak = m_State;
        s.m_Flush = std::make_shared<std::function<void()>>([weak] {
            if (auto st = weak.lock(); st && st->m_RequestStorageSave) SaveFile(*st);
        });
        watcher->AddFlush(s.m_Flush);
    }
}

bool AndroidStorageHandler::IsSupported() {
    Initialize();
    return m_State->m_IsSupported;
}

std::string AndroidStorageHandler::ExternalStorageFilePath() const { return m_State->m_ExternalStorageFilePath; }

bool AndroidStorageHandler::SaveIfRequested() {
    if (!m_State->m_IsSupported || !m_State->m_RequestStorageSave) return true;
    return SaveFile(*m_State);
}

std::optional<std::string> AndroidStorageHandler::ReadStringFromStore(const std::string& key) {
    Initialize();
    State& s = *m_State;
    if (auto it = s.m_Storage.find(key); it != s.m_Storage.end()) return it->second;
    if (engine::PlayerPrefs::HasKey(key)) {
        std::string value = engine::PlayerPrefs::GetString(key);
        s.m_Storage[key] = value;
        s.m_RequestStorageSave = true;
        return value;
    }
    return std::nullopt;
}

double AndroidStorageHandler::ReadDoubleFromStore(const std::string& key, double defaultValue) {
    if (!StoreContainsKey(key)) return defaultValue;
    double v = 0;
    auto text = ReadStringFromStore(key);
    return text && ParseNumber(*text, v) ? v : defaultValue;
}

int AndroidStorageHandler::ReadIntFromStore(const std::string& key, int defaultValue) {
    if (!StoreContainsKey(key)) return defaultValue;
    int v = 0;
    auto text = ReadStringFromStore(key);
    return text && ParseNumber(*text, v) ? v : defaultValue;
}

bool AndroidStorageHandler::ReadBoolFromStore(const std::string& key, bool defaultValue) {
    if (!StoreContainsKey(key)) return defaultValue;
    auto text = ReadStringFromStore(key);
    if (!text) return defaultValue;
    const std::string v = engine::AsciiLower(engine::TrimSpace(*text));
    if (v == "true") return true;
    if (v == "false") return false;
    return defaultValue;
}

DateTime AndroidStorageHandler::ReadDateTimeFromStore(const std::string& key, const DateTime& defaultValue) {
    if (!StoreContainsKey(key)) return defaultValue;
    auto text = ReadStringFromStore(key);
    DateTime d;
    return text && DateTimeUtil::TryParse(*text, d) ? d : DateTime();
}

void AndroidStorageHandler::SetStringInStore(const std::string& key, const std::string& value) {
    Initialize();
    m_State->m_Storage[key] = value;
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
    m_State->m_RequestStorageSave = true;
}

void AndroidStorageHandler::WriteDoubleToStore(const std::string& key, double value) {
    SetStringInStore(key, DoubleText(value));
}

void AndroidStorageHandler::WriteIntToStore(const std::string& key, int value) {
    SetStringInStore(key, std::to_string(value));
}

void AndroidStorageHandler::WriteBoolToStore(const std::string& key, bool value) {
    SetStringInStore(key, value ? "True" : "False");
}

void AndroidStorageHandler::WriteDateTimeToStore(const std::string& key, const DateTime& value) {
    SetStringInStore(key, DateTimeUtil::ToString(value));
}

bool AndroidStorageHandler::DeleteStringFromStore(const std::string& key) {
    Initialize();
    State& s = *m_State;
    const bool inTable = s.m_Storage.find(key) != s.m_Storage.end();
    const bool inPrefs = engine::PlayerPrefs::HasKey(key);
    if (inTable) {
        s.m_Storage.erase(key);
        s.m_RequestStorageSave = true;
    }
    if (inPrefs) {
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
    }
    return inTable || inPrefs;
}

bool AndroidStorageHandler::StoreContainsKey(const std::string& key) {
    Initialize();
    return m_State->m_Storage.find(key) != m_State->m_Storage.end() || engine::PlayerPrefs::HasKey(key);
}

} // namespace VumoUtils
