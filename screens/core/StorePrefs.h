// StorePrefs: the authored configuration of the screen layer, one asset in the built-in
// resources ("VumoStore/StorePrefs_Persistant"): the views table, the account, family-app,
// grown-up-gate, sharing and web-service settings, and the offline copies of the web
// configuration. Loaded on first use and kept; the layer cannot work without it, so a missing
// or mistyped asset throws on every use of Instance(). StorePrefs_Generated holds the
// environment authoring tools chose; nothing at run time reads it.
#pragma once

#include "screens/Export.h"

#include "screens/core/AccountSettings.h"
#include "screens/core/StoreBundlesAppsPrefs.h"
#include "screens/core/StoreViewsPrefs.h"

#include "engine/core/ScriptableObject.h"

#include <optional>
#include <string>

namespace VumoStore {

enum class StoreEnvironment : int { Production = 0, Staging = 1, Development = 2 };

class SCREENS_API StorePrefs : public engine::ScriptableObject {
public:
    static constexpr const char* MockPresetKey = "VumoStoreEditor.MockPreset";
    static constexpr const char* ResourcePath = "VumoStore/StorePrefs_Persistant";

    // Throws std::logic_error "Could not load StorePrefs_Persistant.asset" when the asset is missing.
    static engine::Ref<StorePrefs> Instance();

    StoreEnvironment Environment() const { return StoreEnvironment::Production; }
    void SetEnvironment(StoreEnvironment) {}
    const StoreWebServicePrefs& WebService() const { return m_WebServiceProductionPrefs; }
    // Staging and Production give their settings; every other value the development settings.
    const StoreWebServicePrefs& GetWebServicePrefs(StoreEnvironment environment) const;

    // Developer tools' selected mock preset; none when absent. Setting empty text deletes it.
    std::optional<std::string> MockPreset() const;
    void SetMockPreset(const std::string& preset);

    StoreViewsPrefs& Views() { return m_ViewsPrefs; }
    const StoreAccountPrefs& Account() const { return m_AccountPrefs; }
    const StoreBundlesAppsPrefs& BundlesAppsPrefs() const { return m_BundlesAppsPrefs; }
    const StoreParentalLockPrefs& ParentalLockPrefs() const { return m_ParentalLockPrefs; }
    const VumoStore::SocialSharePrefs& SocialSharePrefs() const { return m_SocialSharePrefs; }
    const VumoStore::StoreOfflineWebConfigsPrefs& StoreOfflineWebConfigsPrefs() const {
        return m_StoreOfflineWebConfigsPrefs;
    }

    void Deserialize(const nlohmann::json& json) override;

    // Replaces the loaded asset (tests that author their own configuration); null forgets it.
    static void SetInstanceForTesting(engine::Ref<StorePrefs> prefs);

private:
    StoreViewsPrefs m_ViewsPrefs;
    StoreAccountPrefs m_AccountPrefs;
    StoreBundlesAppsPrefs m_BundlesAppsPrefs;
    StoreParentalLockPrefs m_ParentalLockPrefs;
    VumoStore::SocialSharePrefs m_SocialSharePrefs;
    StoreWebServicePrefs m_WebServiceProductionPrefs;
    StoreWebServicePrefs m_WebServiceStagingPrefs;
    StoreWebServicePrefs m_WebServiceDevelopmentPrefs;
    VumoStore::StoreOfflineWebConfigsPrefs m_StoreOfflineWebConfigsPrefs;
};

class SCREENS_API StorePrefs_Generated : public engine::ScriptableObject {
public:
    static constexpr const char* ResourcePath = "VumoStore/StorePrefs_Generated";
    // Throws std::logic_error "Could not load StorePrefs_Generated.asset" when the asset is missing.
    static engine::Ref<StorePrefs_Generated> Instance();
    StoreEnvironment Environment() const { return m_Environment; }
    void SetEnvironment(StoreEnvironment) {}
    void Deserialize(const nlohmann::json& json) override;

private:
    StoreEnvironment m_Environment = StoreEnvironment::Production;
};

} // namespace VumoStore
