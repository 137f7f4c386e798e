// AndroidStorage: the shared handler, its key and its file name.
#include "framework/core/Utils/Storage/AndroidStorage.h"

#include "framework/core/Utils/Crypto/MD5Hash.h"
#include "framework/core/Utils/Storage/AndroidStorageSettings.h"

#include "engine/core/Application.h"
#include "engine/io/ProcessState.h"

#include <memory>

namespace VumoUtils {

namespace {
struct StorageState {
    bool keyDerived = false;
    std::optional<AESHasher::Key> key;
    std::unique_ptr<AndroidStorageHandler> handler;
};
// Never destroyed: the handler may still flush while the app quits.
StorageState& StorageGlobals() {
    static auto* shared = new StorageState();
    return *shared;
}
} // namespace

const std::optional<AESHasher::Key>& AndroidStorage::EncryptionKey() {
    StorageState& s = StorageGlobals();
    if (!s.keyDerived) {
        s.keyDerived = true;
        if (auto settings = AndroidStorageSettings::Instance())
            s.key = AESHasher::GetHashKey(settings->PassPhrase(), settings->Salt());
    }
    return s.key;
}

std::string AndroidStorage::StorageFileName() {
    std::string name = StorageFileNameFormat;
    name.replace(name.find("{0}"), 3, MD5Hash::Hash(engine::Application::identifier()));
    return name;
}

AndroidStorageHandler& AndroidStorage::StorageHandler() {
    StorageState& s = StorageGlobals();
    if (!s.handler) s.handler = std::make_unique<AndroidStorageHandler>(EncryptionKey(), StorageFileName());
    return *s.handler;
}

void AndroidStorage::ResetForTesting() {
    StorageState& s = StorageGlobals();
    s.handler.reset();
    s.keyDerived = false;
    s.key.reset();
    AndroidStorageSettings::ResetForTesting();
}

} // namespace VumoUtils

namespace {
const bool kAndroidStorageReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: encrypted storage",
                                   [] { VumoUtils::AndroidStorage::ResetForTesting(); });
} // namespace
