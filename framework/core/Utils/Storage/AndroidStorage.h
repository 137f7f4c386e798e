// AndroidStorage: the app's shared key-value store with an encrypted backup on the public
// external storage, at "Mopsle/{MD5 of the app identifier}/data/backup.dat". Every operation
// forwards to one AndroidStorageHandler made on first use with the key derived from the
// pass phrase and salt of AndroidStorageSettings. See AndroidStorageHandler for the file and
// for what keeps the data safe.
//
// NOT A PLACE FOR SECRETS: anyone with the app can decrypt the file. Account tokens are kept
// elsewhere.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Storage/AndroidStorageHandler.h"

#include <optional>
#include <string>

namespace VumoUtils {

class FRAMEWORK_CORE_API AndroidStorage {
public:
    static constexpr const char* StorageFileNameFormat = "Mopsle/{0}/data/backup.dat";

    // The 16-byte key of the shared store; nothing when the settings are missing.
    static const std::optional<AESHasher::Key>& EncryptionKey();
    static AndroidStorageHandler& StorageHandler();
    // "Mopsle/<32 hex digits>/data/backup.dat" for the app's identifier.
    static std::string StorageFileName();

    static bool IsSupported() { return StorageHandler().IsSupported(); }
    static std::optional<std::string> ReadStringFromStore(const std::string& key) {
        return StorageHandler().ReadStringFromStore(key);
    }
    static double ReadDoubleFromStore(const std::string& key, double defaultValue) {
        return StorageHandler().ReadDoubleFromStore(key, defaultValue);
    }
    static int ReadIntFromStore(const std::string& key, int defaultValue) {
        return StorageHandler().ReadIntFromStore(key, defaultValue);
    }
    static bool ReadBoolFromStore(const std::string& key, bool defaultValue) {
        return StorageHandler().ReadBoolFromStore(key, defaultValue);
    }
    static DateTime ReadDateTimeFromStore(const std::string& key, const DateTime& defaultValue) {
        return StorageHandler().ReadDateTimeFromStore(key, defaultValue);
    }
    static void SetStringInStore(const std::string& key, const std::string& value) {
        StorageHandler().SetStringInStore(key, value);
    }
    static void WriteDoubleToStore(const std::string& key, double value) {
        StorageHandler().WriteDoubleToStore(key, value);
    }
    static void WriteIntToStore(const std::string& key, int value) { StorageHandler().WriteIntToStore(key, value); }
    static void WriteBoolToStore(const std::string& key, bool value) { StorageHandler().WriteBoolToStore(key, value); }
    static void WriteDateTimeToStore(const std::string& key, const DateTime& value) {
        StorageHandler().WriteDateTimeToStore(key, value);
    }
    static bool DeleteStringFromStore(const std::string& key) { return StorageHandler().DeleteStringFromStore(key); }
    static bool StoreContainsKey(const std::string& key) { return StorageHandler().StoreContainsKey(key); }

    // Forgets the handler and the key, so the next use starts afresh (tests: a new app run).
    static void ResetForTesting();
};

} // namespace VumoUtils
