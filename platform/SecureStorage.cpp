// SecureStorage facade and the user-only file store that backs it where no keyring answers.
#include "platform/SecureStorage.h"

#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace platform {

namespace {

// The mutex guards the pointer alone, not the calls made through it.
struct SecureStorageState {
    std::mutex mutex;
    std::shared_ptr<ISecureStorage> implementation;
};
SecureStorageState& SecureStorageGlobals() {
    // Never deleted, so storage calls made while statics are being destroyed still find a live
    // mutex.
    static auto* s = new SecureStorageState();
    return *s;
}
// Creation happens under the lock, so threads racing on the first use get the same object. The
// returned copy lets the facade's call run after the lock is released, and keeps the object alive
// if SetImplementation swaps it meanwhile.
std::shared_ptr<ISecureStorage> Implementation() {
    std::lock_guard lock(SecureStorageGlobals().mutex);
    if (!SecureStorageGlobals().implementation) SecureStorageGlobals().implementation = MakePlatformSecureStorage();
    return SecureStorageGlobals().implementation;
}

// Nothing is cached between calls: each read parses the whole file, and each change loads it,
// edits one name and saves it all.
class FileSecureStorage final : public ISecureStorage {
public:
    explicit FileSecureStorage(std::string path) : m_Path(std::move(path)) {}

    std::optional<std::string> Read(const std::string& name) override {
        std::lock_guard lock(m_Mutex);
        nlohmann::json values = Load();
        auto it = values.find(name);
        // A value that is not a string counts as absent, since get<std::string>() would throw on
        // it.
        if (it == values.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    }
    bool Write(const std::string& name, const std::string& value) override {
        // Held from load to save, so two writers sharing this object cannot drop each other's
        // names.
        std::lock_guard lock(m_Mutex);
        nlohmann::json values = Load();
        values[name] = value;
        return Save(values);
    }
    void Delete(const std::string& name) override {
        std::lock_guard lock(m_Mutex);
        nlohmann::json values = Load();
        // Erase returns how many entries went, so deleting an unknown name leaves the file
        // untouched.
        if (values.erase(name) > 0) Save(values);
    }
    std::string Kind() const override { return "file"; }

private:
    // An unreadable or foreign file reads as empty; the next write replaces it.
    nlohmann::json Load() {
        std::string bytes;
        if (!engine::AtomicFile::Read(m_Path, bytes).ok()) return nlohmann::json::object();
        // The false turns off parse exceptions: broken text gives a discarded value, which fails
        // the is_object() test below just as an array such as [1] does.
        nlohmann::json values = nlohmann::json::parse(bytes, nullptr, false);
        return values.is_object() ? values : nlohmann::json::object();
    }
    bool Save(const nlohmann::json& values) {
        std::filesystem::path target(m_Path);
        std::error_code ec;
        // The folder has to exist before the write; the error code is not examined, and the result
        // comes from the write alone.
        std::filesystem::create_directories(target.parent_path(), ec);
        ::chmod(target.parent_path().c_str(), 0700);
        return engine::AtomicFile::WriteUserOnly(target, values.dump()).ok();
    }

    std::string m_Path;
    std::mutex m_Mutex;
};

} // namespace

std::shared_ptr<ISecureStorage> MakeFileSecureStorage(const std::string& path) {
    return std::make_shared<FileSecureStorage>(path);
}

std::optional<std::string> SecureStorage::Read(const std::string& name) { return Implementation()->Read(name); }
bool SecureStorage::Write(const std::string& name, const std::string& value) {
    return Implementation()->Write(name, value);
}
void SecureStorage::Delete(const std::string& name) { Implementation()->Delete(name); }
std::string SecureStorage::Kind() { return Implementation()->Kind(); }

void SecureStorage::SetImplementation(std::shared_ptr<ISecureStorage> implementation) {
    std::lock_guard lock(SecureStorageGlobals().mutex);
    SecureStorageGlobals().implementation = std::move(implementation);
}

} // namespace platform
