/*
 * Loads the two configuration assets on first use, keeps each in a process-wide reference and
 * fills them from JSON. Each Instance() returns the kept object or loads it, and the type's
 * Deserialize() spreads the JSON over its settings. The service-stage reset drops both references,
 * so the next Instance() loads again.
 */
#include "screens/core/StorePrefs.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterStorePrefs() {
    engine::TypeRegistry::Register<StorePrefs>();
    engine::TypeRegistry::Register<StorePrefs_Generated>();
}

namespace {

engine::Ref<StorePrefs> s_Prefs;
engine::Ref<StorePrefs_Generated> s_Generated;
const bool kPrefsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: screen configuration", [] {
        s_Prefs = nullptr;
        s_Generated = nullptr;
    });

const nlohmann::json& Member(const nlohmann::json& json, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    // Needs a JSON object, which Deserialize() checks first. A missing section gives the shared
    // empty object, so each settings part is still called; a section present as null is passed on
    // as null.
    auto it = json.find(key);
    return it == json.end() ? empty : *it;
}
} // namespace

engine::Ref<StorePrefs> StorePrefs::Instance() {
    // A failed load leaves the reference null, so each later call tries the load again before it
    // throws. An instance given by SetInstanceForTesting() is returned without any load.
    if (!s_Prefs) s_Prefs = engine::Resources::Load<StorePrefs>(ResourcePath);
    if (!s_Prefs) throw std::logic_error("Could not load StorePrefs_Persistant.asset");
    return s_Prefs;
}

void StorePrefs::SetInstanceForTesting(engine::Ref<StorePrefs> prefs) { s_Prefs = std::move(prefs); }

const StoreWebServicePrefs& StorePrefs::GetWebServicePrefs(StoreEnvironment environment) const {
    switch (environment) {
    case StoreEnvironment::Staging: return m_WebServiceStagingPrefs;
    case StoreEnvironment::Production: return m_WebServiceProductionPrefs;
    default: return m_WebServiceDevelopmentPrefs;
    }
}

std::optional<std::string> StorePrefs::MockPreset() const {
    // The key is used as it stands, without the screen layer's prefix that StoreModel's keys get.
    if (!engine::PlayerPrefs::HasKey(MockPresetKey)) return std::nullopt;
    return engine::PlayerPrefs::GetString(MockPresetKey);
}

void StorePrefs::SetMockPreset(const std::string& preset) {
    if (preset.empty()) {
        engine::PlayerPrefs::DeleteKey(MockPresetKey);
        return;
    }
    engine::PlayerPrefs::SetString(MockPresetKey, preset);
    engine::PlayerPrefs::Save();
}

void StorePrefs::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return;
    m_ViewsPrefs.Deserialize(Member(json, "m_ViewsPrefs"));
    m_AccountPrefs.Deserialize(Member(json, "m_AccountPrefs"));
    m_BundlesAppsPrefs.Deserialize(Member(json, "m_BundlesAppsPrefs"));
    m_ParentalLockPrefs.Deserialize(Member(json, "m_ParentalLockPrefs"));
    m_SocialSharePrefs.Deserialize(Member(json, "m_SocialSharePrefs"));
    m_WebServiceProductionPrefs.Deserialize(Member(json, "m_WebServiceProductionPrefs"));
    m_WebServiceStagingPrefs.Deserialize(Member(json, "m_WebServiceStagingPrefs"));
    m_WebServiceDevelopmentPrefs.Deserialize(Member(json, "m_WebServiceDevelopmentPrefs"));
    m_StoreOfflineWebConfigsPrefs.Deserialize(Member(json, "m_StoreOfflineWebConfigsPrefs"));
}

engine::Ref<StorePrefs_Generated> StorePrefs_Generated::Instance() {
    if (!s_Generated) s_Generated = engine::Resources::Load<StorePrefs_Generated>(ResourcePath);
    if (!s_Generated) throw std::logic_error("Could not load StorePrefs_Generated.asset");
    return s_Generated;
}

void StorePrefs_Generated::Deserialize(const nlohmann::json& json) {
    // Input that is not an object ends up at end() too, so one test covers it and the missing key,
    // and the current environment stays.
    auto it = json.is_object() ? json.find("m_Environment") : json.end();
    if (it == json.end()) return;
    if (it->is_number_integer()) {
        int v = it->get<int>();
        // The range check comes before the cast: 1 gives Staging, while 5 is ignored and leaves
        // the value as it was.
        if (v >= 0 && v <= 2) m_Environment = static_cast<StoreEnvironment>(v);
    } else if (it->is_string()) {
        const std::string name = *it;
        // Names must match exactly. Unlike an unknown number, an unknown name is not ignored:
        // "staging" in lower case sets Production.
        if (name == "Staging") m_Environment = StoreEnvironment::Staging;
        else if (name == "Development") m_Environment = StoreEnvironment::Development;
        else m_Environment = StoreEnvironment::Production;
    }
}

} // namespace VumoStore
