// SharedKeychainUtil: the sign-in token that sibling apps of the family share, one record per
// product line plus "latest" for the most recent sign-in of any app. Every record lives in the
// platform's secure storage under its formatted key ("com.vumovumo.Store.AccountToken.<entry>").
//
// The sibling apps' shared file (UTF-8 Base64 of AES-128-CBC, key = IV = PBKDF2-SHA1 of a pass
// phrase and salt, zero padding, holding {"createdAt", "version", "data"}) is an interface with
// those apps and its format is kept here, but it is off by default: it is used only once a
// folder, pass phrase and salt are configured (no key is built in). It is then written user-only,
// at most every 3 seconds while changes are pending, and re-read and merged just before each
// save, so records a sibling app wrote since are kept.
#pragma once

#include "accounts/Export.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace VumoStore {

class ACCOUNTS_API SharedKeychainUtil {
public:
    static constexpr const char* StorageFileName = "Mopsle/storage.dat";
    static constexpr const char* Group = "Store";
    static constexpr const char* Service = "AccountToken";
    static constexpr const char* LatestEntry = "latest";
    static std::string& BundleIdStub(); // "com.vumovumo"

    static void WriteAccountToken(const std::string& token, const std::string& productLine);
    // "latest" for an empty product line; nullopt for a missing, empty or unreadable record.
    static std::optional<std::string> ReadAccountToken(const std::string& productLine);
    static void DeleteAccountToken(const std::string& productLine);

    static void WriteToSharedKeychain(const std::string& group, const std::string& service, const std::string& key,
                                      const std::string& value);
    static std::optional<std::string> ReadFromSharedKeychain(const std::string& group, const std::string& service,
                                                             const std::string& key);
    static void DeleteFromSharedKeychain(const std::string& group, const std::string& service, const std::string& key);
    static std::string GetFormattedKeyName(const std::string& group, const std::string& service,
                                           const std::string& key);

    // Switches the shared file on (folder is the public storage folder the file lives under) or,
    // with an empty folder, off. The app reads PIPKIN_SHARED_TOKEN_DIR, _PASSPHRASE and _SALT.
    static void ConfigureSharedFile(const std::string& folder, const std::string& passPhrase, const std::string& salt);
    static void ConfigureSharedFileFromEnvironment();
    static bool IsSharedFileEnabled();
    // Writes pending changes now (the periodic save calls this).
    static void SaveSharedFile();
    static bool HasPendingChanges();

    // The file format, for tests and for reading a sibling's file.
    static std::string DeriveKey(const std::string& passPhrase, const std::string& salt);
    static std::string EncryptStore(const std::map<std::string, std::string>& data, const std::string& key);
    // Nullopt when the text cannot be decoded, decrypted or parsed.
    static std::optional<std::map<std::string, std::string>> DecryptStore(const std::string& fileText,
                                                                          const std::string& key);
};

} // namespace VumoStore
