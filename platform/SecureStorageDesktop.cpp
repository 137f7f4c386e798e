// Desktop SecureStorage: the Secret Service (GNOME Keyring, KWallet) through libsecret when the
// session bus has a keyring that answers a probe; otherwise the user-only file
// <data folder>/secrets/secure-storage.json, announced by one warning. The choice is made once per
// process; PIPKIN_SECURE_STORAGE=file forces the file.
#include "platform/SecureStorage.h"

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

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
    GError* error = nullptr;
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "name", "pipkin-probe", nullptr);
    if (value) secret_password_free(value);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

class KeyringSecureStorage final : public ISecureStorage {
public:
    std::optional<std::string> Read(const std::string& name) override {
        GError* error = nullptr;
        gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) g_error_free(error);
        if (!value) return std::nullopt;
        std::string out(value);
        secret_password_free(value);
        return out;
    }
    bool Write(const std::string& name, const std::string& value) override {
        GError* error = nullptr;
        std::string label = "Pipkin: " + name;
        gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                                 nullptr, &error, "name", name.c_str(), nullptr);
        if (error) g_error_free(error);
        return ok;
    }
    void Delete(const std::string& name) override {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "name", name.c_str(), nullptr);
        if (error) g_error_free(error);
    }
    std::string Kind() const override { return "keyring"; }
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
