// Desktop SecureStorage: the Secret Service (GNOME Keyring, KWallet) through libsecret when the
// session bus has a keyring that answers a probe; otherwise the user-only file
// <data folder>/secrets/secure-storage.json, announced by one warning. The choice is made once per
// process; PIPKIN_SECURE_STORAGE=file forces the file. libsecret (and the GLib libraries it
// needs) is opened only when a session bus is there to probe, not loaded with the app.
#include "platform/SecureStorage.h"

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"
#include "engine/io/SystemLibrary.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// The few libsecret calls used here, found in the library once it is opened.
struct SecretLibrary {
    decltype(&::secret_password_lookup_sync) lookup = nullptr;
    decltype(&::secret_password_store_sync) store = nullptr;
    decltype(&::secret_password_clear_sync) clear = nullptr;
    decltype(&::secret_password_free) free = nullptr;
    decltype(&::g_error_free) errorFree = nullptr;
    bool loaded() const { return lookup && store && clear && free && errorFree; }
};

// Null when libsecret cannot be opened: the secrets then go to the file.
const SecretLibrary* Secret() {
    static SecretLibrary lib;
    static std::once_flag once;
    std::call_once(once, [] {
        void* h = engine::OpenSystemLibrary("libsecret-1.so.0");
        if (!h) return;
        engine::BindSystemFunction(h, lib.lookup, "secret_password_lookup_sync");
        engine::BindSystemFunction(h, lib.store, "secret_password_store_sync");
        engine::BindSystemFunction(h, lib.clear, "secret_password_clear_sync");
        engine::BindSystemFunction(h, lib.free, "secret_password_free");
        engine::BindSystemFunction(h, lib.errorFree, "g_error_free");
    });
    return lib.loaded() ? &lib : nullptr;
}

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.pipkin.Pipkin.Secret",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

bool KeyringAnswers() {
    const char* forced = std::getenv("PIPKIN_SECURE_STORAGE");
    if (forced && std::strcmp(forced, "file") == 0) return false;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    const SecretLibrary* secret = Secret();
    if (!secret) return false;
    GError* error = nullptr;
    gchar* value = secret->lookup(Schema(), nullptr, &error, "name", "pipkin-probe", nullptr);
    if (value) secret->free(value);
    if (error) {
        secret->errorFree(error);
        return false;
    }
    return true;
}

// Made only once the probe answered, so the library is open.
class KeyringSecureStorage final : public ISecureStorage {
public:
    std::optional<std::string> Read(const std::string& name) override {
        GError* error = nullptr;
        gchar* value = m_Secret.lookup(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) m_Secret.errorFree(error);
        if (!value) return std::nullopt;
        std::string out(value);
        m_Secret.free(value);
        return out;
    }
    bool Write(const std::string& name, const std::string& value) override {
        GError* error = nullptr;
        std::string label = "Pipkin: " + name;
        gboolean ok = m_Secret.store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                                     "name", name.c_str(), nullptr);
        if (error) m_Secret.errorFree(error);
        return ok;
    }
    void Delete(const std::string& name) override {
        GError* error = nullptr;
        m_Secret.clear(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) m_Secret.errorFree(error);
    }
    std::string Kind() const override { return "keyring"; }

private:
    const SecretLibrary& m_Secret = *Secret();
};

// The file of the current data folder (it follows PIPKIN_HOME, so each test has its own).
class DataFolderFileStorage final : public ISecureStorage {
public:
    std::optional<std::string> Read(const std::string& name) override { return File()->Read(name); }
    bool Write(const std::string& name, const std::string& value) override { return File()->Write(name, value); }
    void Delete(const std::string& name) override { File()->Delete(name); }
    std::string Kind() const override { return "file"; }

private:
    std::shared_ptr<ISecureStorage> File() {
        return MakeFileSecureStorage(
            (engine::Paths::persistentDataPath() / "secrets" / "secure-storage.json").string());
    }
};

} // namespace

std::shared_ptr<ISecureStorage> MakePlatformSecureStorage() {
    if (KeyringAnswers()) return std::make_shared<KeyringSecureStorage>();
    engine::Debug::LogWarning("[SecureStorage] No keyring answered; secrets are kept in a user-only file in the "
                              "app's data folder.");
    return std::make_shared<DataFolderFileStorage>();
}

} // namespace platform
