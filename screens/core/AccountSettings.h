// What the screen layer holds of the family accounts' settings: the prefix of the layer's
// preference keys, the setting groups the screen configuration holds (kept as their authored
// JSON, for the accounts to read), the web-service settings with their product line, and the
// offline copies of the remote flow definition.
#pragma once

#include "screens/Export.h"

#include "framework/core/Platform/Platform.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace VumoStore {

class SCREENS_API PlayerPrefsUtil {
public:
    static constexpr const char* DefaultPrefix = "VumoStore";
    // The first caller wins; later calls are ignored.
    static void SetPlayerPrefsPrefix(const std::string& prefix);
    // The key with "{0}" replaced by the prefix ("VumoStore" while none is set).
    static std::string AppendPlayerPrefsPrefix(const std::string& key);
    static const std::string& Prefix();
};

// A group of authored settings the accounts read; the screen layer only holds it.
class StoreSettingsGroup {
public:
    const nlohmann::json& Values() const { return m_Values; }
    void Deserialize(const nlohmann::json& json) { m_Values = json.is_object() ? json : nlohmann::json::object(); }

private:
    nlohmann::json m_Values = nlohmann::json::object();
};

class StoreAccountPrefs : public StoreSettingsGroup {};
class StoreParentalLockPrefs : public StoreSettingsGroup {};
class SocialSharePrefs : public StoreSettingsGroup {};

// The remote flow definition: account settings, the update version and the A/B test list.
struct SCREENS_API StoreDefineFlow {
    nlohmann::json SettingsFlow;
    nlohmann::json UpdateVersionFlow;
    nlohmann::json ABTestListConfiguration;
    static StoreDefineFlow FromJson(const nlohmann::json& json);
};

class StoreWebServicePrefs {
public:
    const std::string& ServerUrl() const { return m_ServerUrl; }
    const std::string& ClientId() const { return m_ClientId; }
    // The product line of the current store options when they name one, else this group's.
    const std::string& ConfigProductLine() const { return m_ProductLine; }
    void Deserialize(const nlohmann::json& json);

private:
    std::string m_ServerUrl;
    std::string m_ClientId;
    std::string m_ProductLine;
};

class SCREENS_API StoreOfflineWebConfigsPrefs {
public:
    // The offline flow definition of the platform the app was built for (empty without one).
    StoreDefineFlow GetOfflineDefineFlow() const;
    void Deserialize(const nlohmann::json& json);

private:
    struct PlatformConfig {
        VumoPlatform::Platform platform = VumoPlatform::Platform::Unknown;
        StoreDefineFlow defineFlow;
    };
    std::vector<PlatformConfig> m_Configs;
};

} // namespace VumoStore
