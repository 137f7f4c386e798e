/*
 * Stores sign-in records for the family's apps in this app's secure storage and, once configured,
 * in an encrypted file in a shared folder. Writes go through Put, which updates secure storage at
 * once and queues the file change; SaveSharedFile later merges the queue into the file. Reads go
 * through Get, which asks the queue, the file, secure storage and the old preferences in that
 * order. The queue, folder and key live in one process-wide state, so ConfigureSharedFile has to
 * run before records can reach the file.
 */
#include "accounts/model/SharedKeychainUtil.h"

#include "accounts/internal/Base64.h"
#include "accounts/web/AccountOperation.h"

#include "screens/core/StoreContext.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "platform/SecureStorage.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace VumoStore {

namespace {

// An empty folder or key means that the shared file is off, which is the state after a reset.
struct FileState {
    std::string folder;
    std::string key;                                           // derived once per configuration
    std::map<std::string, std::optional<std::string>> pending; // set or deleted since the last save
    // True from the first queued change until SaveSharedFile runs, so that changes close together
    // share one save.
    bool saveScheduled = false;
};
FileState& File() {
    static FileState s;
    return s;
}
// Puts the state back to unconfigured, queue included, so the file must be configured again after
// a reset.
const bool kSharedFileReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "accounts: shared sign-in file", [] { File() = FileState{}; });

std::filesystem::path FilePath() { return std::filesystem::path(File().folder) / SharedKeychainUtil::StorageFileName; }

// Accepts text broken into lines by dropping line breaks and spaces first; the remaining length
// must be a multiple of four, and empty text is refused.
std::optional<std::string> Unbase64(std::string text) {
    std::string clean;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != ' ') clean += c;
    if (clean.empty() || clean.size() % 4 != 0) return std::nullopt;
    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off by hand: "TWE="
    // decodes to 3 bytes, has one "=", and leaves the 2 bytes "Ma".
    size_t pad = (clean.back() == '=') + (clean[clean.size() - 2] == '=');
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

// AES-128-CBC with the key as IV and padding off (the caller pads with zeros).
std::optional<std::string> Aes(const std::string& input, const std::string& key, bool encrypt) {
    // With padding off the cipher takes whole 16-byte blocks only, so other lengths are refused
    // before OpenSSL is called.
    if (key.size() != 16 || input.size() % 16 != 0) return std::nullopt;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    std::string out(input.size() + 16, '\0');
    int n = 0, m = 0;
    bool ok =
        EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, k, k, encrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
        EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                         reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &m) == 1;
    // Freed before the result is checked, so a failed step releases the context too.
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    out.resize(static_cast<size_t>(n + m));
    return out;
}

// Local time written with a "Z", as the sibling apps write it; nobody reads it back.
std::string CreatedAt() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%SZ", &tm);
    return buffer;
}

// Reads the disk on each call instead of keeping a copy, which is how records written by sibling
// apps become visible. No value means that the file could not be read or could not be decrypted.
std::optional<std::map<std::string, std::string>> LoadFile() {
    std::string text;
    if (!engine::AtomicFile::Read(FilePath(), text).ok()) return std::nullopt;
    return SharedKeychainUtil::DecryptStore(text, File().key);
}

bool WriteUserOnly(const std::filesystem::path& target, const std::string& text) {
    return engine::AtomicFile::WriteUserOnly(target, text).ok();
}

// The delay runs from the first change and is not extended: changes at 0, 1 and 2 seconds all go
// out with the save due at 3.
void ScheduleSave() {
    FileState& s = File();
    if (s.saveScheduled) return;
    s.saveScheduled = true;
    WebServiceCoroutineRunner::DelayForSeconds(3.0f, [] { SharedKeychainUtil::SaveSharedFile(); });
}

// No value means delete, in both stores. The queue keeps one entry per key, so a later change
// replaces an earlier one that is not saved yet.
void Put(const std::string& key, const std::optional<std::string>& value) {
    if (value) platform::SecureStorage::Write(key, *value);
    else platform::SecureStorage::Delete(key);
    if (!SharedKeychainUtil::IsSharedFileEnabled()) return;
    File().pending[key] = value;
    ScheduleSave();
}

// The queue must be asked first, because the file lags behind it until the next save.
std::optional<std::string> Get(const std::string& key) {
    if (SharedKeychainUtil::IsSharedFileEnabled()) {
        auto it = File().pending.find(key);
        // A queued deletion also ends the search here, with no value; going on would bring back
        // the old record still in the file.
        if (it != File().pending.end()) return it->second;
        if (auto data = LoadFile()) {
            auto found = data->find(key);
            if (found != data->end()) return found->second;
        }
    }
    if (auto copy = platform::SecureStorage::Read(key)) {
        // Neither the queue nor the file had this key, so the copy is queued for the file, where
        // the sibling apps can find it.
        if (SharedKeychainUtil::IsSharedFileEnabled()) Put(key, copy);
        return copy;
    }
    if (engine::PlayerPrefs::HasKey(key)) {
        // Left in the plain preferences by an earlier version: copy it over and delete it there.
        std::string legacy = engine::PlayerPrefs::GetString(key);
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
        Put(key, legacy);
        return legacy;
    }
    return std::nullopt;
}

std::optional<std::string> ReadRecordToken(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    // Parsing with exceptions off turns bad text into a discarded value, which fails the object
    // test below and is logged instead of thrown.
    nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
    if (!record.is_object()) {
        engine::Debug::LogWarning("[SharedKeychainUtil] A shared sign-in record could not be read");
        return std::nullopt;
    }
    auto token = record.find("token");
    // A missing token, one that is not text and an empty one all read as not signed in, without a
    // warning.
    if (token == record.end() || !token->is_string() || token->get<std::string>().empty()) return std::nullopt;
    return token->get<std::string>();
}

} // namespace

// Returned by reference so the prefix can be changed; names built afterwards use the new one, and
// records stored under the old one are no longer found.
std::string& SharedKeychainUtil::BundleIdStub() {
    static std::string prefix = "com.vumovumo";
    return prefix;
}

// Group "g", service "s" and key "k" give the prefix followed by ".g.s.k". The parts are not
// escaped, and apps that share records must build the same name.
std::string SharedKeychainUtil::GetFormattedKeyName(const std::string& group, const std::string& service,
                                                    const std::string& key) {
    return BundleIdStub() + "." + group + "." + service + "." + key;
}

void SharedKeychainUtil::WriteToSharedKeychain(const std::string& group, const std::string& service,
                                               const std::string& key, const std::string& value) {
    Put(GetFormattedKeyName(group, service, key), value);
}

std::optional<std::string> SharedKeychainUtil::ReadFromSharedKeychain(const std::string& group,
                                                                      const std::string& service,
                                                                      const std::string& key) {
    return Get(GetFormattedKeyName(group, service, key));
}

void SharedKeychainUtil::DeleteFromSharedKeychain(const std::string& group, const std::string& service,
                                                  const std::string& key) {
    std::string name = GetFormattedKeyName(group, service, key);
    // The lookup avoids queuing a save for a record that does not exist. It also clears a copy
    // left in the plain preferences, which Put alone does not touch.
    if (Get(name)) Put(name, std::nullopt);
}

// Writes the same record twice: under the product line, for those who ask for that app, and under
// the latest entry, for those who take whichever app signed in last. An empty product line writes
// only the latter.
void SharedKeychainUtil::WriteAccountToken(const std::string& token, const std::string& productLine) {
    nlohmann::ordered_json record = {{"token", token}, {"productLine", productLine}};
    const std::string text = record.dump();
    if (!productLine.empty()) WriteToSharedKeychain(Group, Service, productLine, text);
    WriteToSharedKeychain(Group, Service, LatestEntry, text);
}

std::optional<std::string> SharedKeychainUtil::ReadAccountToken(const std::string& productLine) {
    return ReadRecordToken(ReadFromSharedKeychain(Group, Service, productLine.empty() ? LatestEntry : productLine));
}

void SharedKeychainUtil::DeleteAccountToken(const std::string& productLine) {
    if (productLine.empty()) return;
    // Both tokens are read before anything is deleted, since the comparison below still needs this
    // app's token once its record is gone.
    auto mine = ReadAccountToken(productLine);
    auto latest = ReadAccountToken("");
    DeleteFromSharedKeychain(Group, Service, productLine);
    // "latest" goes only when it is this app's own token: a sibling's newer sign-in stays.
    if (mine && latest && *mine == *latest) DeleteFromSharedKeychain(Group, Service, LatestEntry);
}

void SharedKeychainUtil::ConfigureSharedFile(const std::string& folder, const std::string& passPhrase,
                                             const std::string& salt) {
    FileState& s = File();
    // Starts from an empty state, so an empty argument turns the file off and changes queued under
    // the former configuration are dropped.
    s = FileState{};
    if (folder.empty() || passPhrase.empty() || salt.empty()) return;
    s.folder = folder;
    s.key = DeriveKey(passPhrase, salt);
}

void SharedKeychainUtil::ConfigureSharedFileFromEnvironment() {
    const char* folder = std::getenv("PIPKIN_SHARED_TOKEN_DIR");
    const char* phrase = std::getenv("PIPKIN_SHARED_TOKEN_PASSPHRASE");
    const char* salt = std::getenv("PIPKIN_SHARED_TOKEN_SALT");
    // All three variables must be set, or the present configuration stays untouched; one that is
    // set but empty gets through and turns the file off.
    if (folder && phrase && salt) ConfigureSharedFile(folder, phrase, salt);
}

bool SharedKeychainUtil::IsSharedFileEnabled() { return !File().folder.empty() && File().key.size() == 16; }

bool SharedKeychainUtil::HasPendingChanges() { return !File().pending.empty(); }

void SharedKeychainUtil::SaveSharedFile() {
    FileState& s = File();
    // Cleared before the early return, so the next change can schedule a save whatever happens in
    // this one.
    s.saveScheduled = false;
    if (!IsSharedFileEnabled() || s.pending.empty()) return;
    // Merge into what is on disk now, so a sibling's records written since our last look stay.
    std::map<std::string, std::string> data = LoadFile().value_or(std::map<std::string, std::string>{});
    for (const auto& [key, value] : s.pending) {
        if (value) data[key] = *value;
        else data.erase(key);
    }
    // The queue is emptied only after a successful write. After a failure Get still answers from
    // it, and the next change schedules another attempt that includes the old entries.
    if (WriteUserOnly(FilePath(), EncryptStore(data, s.key))) s.pending.clear();
    else StoreContext::LogWarning("[SharedKeychainUtil] Could not write the shared sign-in file");
}

// PBKDF2 with SHA-1 and 1000 rounds gives the 16 bytes that AES-128 needs. Apps sharing the file
// must use the same pass phrase, salt and rounds, and changing one of them makes existing files
// unreadable.
std::string SharedKeychainUtil::DeriveKey(const std::string& passPhrase, const std::string& salt) {
    std::string key(16, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000, 16,
                           reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

std::string SharedKeychainUtil::EncryptStore(const std::map<std::string, std::string>& data, const std::string& key) {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const auto& [k, v] : data) members[k] = v;
    // The records go in as JSON text inside a JSON string, not as a nested object, so DecryptStore
    // has to parse twice.
    nlohmann::ordered_json envelope = {{"createdAt", CreatedAt()}, {"version", 1.0}, {"data", members.dump()}};
    std::string plain = envelope.dump();
    // Fills up to whole blocks with zeros: 33 bytes become 48, while 32 stay 32.
    plain.resize((plain.size() + 15) / 16 * 16, '\0');
    auto cipher = Aes(plain, key, true);
    return "\xEF\xBB\xBF" + Accounts::internal::Base64(cipher.value_or(std::string()));
}

std::optional<std::map<std::string, std::string>> SharedKeychainUtil::DecryptStore(const std::string& fileText,
                                                                                   const std::string& key) {
    // The byte order mark that EncryptStore writes is optional here, so a file without it can be
    // read as well.
    std::string text = fileText.rfind("\xEF\xBB\xBF", 0) == 0 ? fileText.substr(3) : fileText;
    auto cipher = Unbase64(text);
    if (!cipher) return std::nullopt;
    auto plain = Aes(*cipher, key, false);
    if (!plain) return std::nullopt;
    // The zeros that filled the last block become spaces, which the JSON parser accepts after the
    // closing brace.
    for (char& c : *plain)
        if (c == '\0') c = ' ';
    nlohmann::json envelope = nlohmann::json::parse(*plain, nullptr, false);
    if (!envelope.is_object() || !envelope.value("data", nlohmann::json()).is_string()) return std::nullopt;
    nlohmann::json members = nlohmann::json::parse(envelope["data"].get<std::string>(), nullptr, false);
    if (!members.is_object()) return std::nullopt;
    // Members that are not text are passed over, since the map holds only strings; the rest of the
    // file still loads.
    std::map<std::string, std::string> out;
    for (auto it = members.begin(); it != members.end(); ++it)
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return out;
}

} // namespace VumoStore
