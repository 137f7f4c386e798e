// SecureStorage: the platform's store of small secrets by name (the account's tokens). A static
// facade over one implementation per platform; this build compiles the desktop one
// (SecureStorageDesktop.cpp): the desktop's Secret Service through libsecret when a keyring
// answers, otherwise a user-only (0600) file in the app's data folder, with one warning logged.
// Values never reach a log line.
#pragma once

#include "platform/Export.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // False when the value could not be stored.
    virtual bool Write(const std::string& name, const std::string& value) = 0;
    virtual void Delete(const std::string& name) = 0;
    // "keyring" or "file", for the developer overlay and the tests.
    virtual std::string Kind() const = 0;
};

class PLATFORM_API SecureStorage {
public:
    static std::optional<std::string> Read(const std::string& name);
    static bool Write(const std::string& name, const std::string& value);
    static void Delete(const std::string& name);
    static std::string Kind();
    // Replaces the implementation; null makes the platform's own again on next use.
    static void SetImplementation(std::shared_ptr<ISecureStorage> implementation);
};

// The file store on its own (the desktop fallback), for the tests: one JSON object of names and
// values in `path`, written atomically with mode 0600 in a 0700 folder.
PLATFORM_API std::shared_ptr<ISecureStorage> MakeFileSecureStorage(const std::string& path);
// Defined by the one implementation file the build compiles.
PLATFORM_API std::shared_ptr<ISecureStorage> MakePlatformSecureStorage();

} // namespace platform
