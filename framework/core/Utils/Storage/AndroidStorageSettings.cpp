// AndroidStorageSettings: the configuration object and its one cached instance.
#include "framework/core/Utils/Storage/AndroidStorageSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoUtils {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterAndroidStorageSettings() { engine::TypeRegistry::Register<AndroidStorageSettings>(); }

namespace {

engine::Ref<AndroidStorageSettings>& HeldAndroidStorageSettings() {
    static engine::Ref<AndroidStorageSettings> held;
    return held;
}
} // namespace

engine::Ref<AndroidStorageSettings> AndroidStorageSettings::Instance() {
    auto& held = HeldAndroidStorageSettings();
    if (!held) {
        held = engine::Resources::Load<AndroidStorageSettings>(ResourcePath);
        if (!held || !held->IsValid()) {
            engine::Debug::LogError(std::string("[AndroidStorage] Could not load the storage settings \"") +
                                    ResourcePath + "\". The backup file is not used.");
            held = nullptr;
        }
    }
    return held;
}

void AndroidStorageSettings::ResetForTesting() { HeldAndroidStorageSettings() = nullptr; }

void AndroidStorageSettings::SetValues(std::string passPhrase, std::string salt) {
    m_PassPhrase = std::move(passPhrase);
    m_Salt = std::move(salt);
}

void AndroidStorageSettings::Deserialize(const nlohmann::json& json) {
    m_PassPhrase = json.value("m_PassPhrase", std::string());
    m_Salt = json.value("m_Salt", std::string());
}

} // namespace VumoUtils
