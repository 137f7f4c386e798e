// IpApiPrefs_Generated: the authored settings of the IP geolocation check (built-in resource
// "IpApiPrefs_Generated"): the service's API key, empty by default, and the service's base URL
// (its scheme included, so a test can point it at a local server). The key is a setting that
// ships with the app; it is never written to a log.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace VumoCore::DownloadRegion {

class FRAMEWORK_CORE_API IpApiPrefs_Generated : public engine::ScriptableObject {
public:
    static constexpr const char* ResourceName = "IpApiPrefs_Generated";
    static constexpr const char* DefaultIpApiUrl = "https://pro.ip-api.com";

    // Loaded from the built-in resources at each call until found, then kept; null while missing.
    static engine::Ref<IpApiPrefs_Generated> Instance();

    const std::string& IpApiKey() const { return m_IpApiKey; }
    void SetIpApiKey(std::string key) { m_IpApiKey = std::move(key); }
    // The base URL of the service; the default service when the setting is empty.
    std::string IpApiUrl() const { return m_IpApiUrl.empty() ? DefaultIpApiUrl : m_IpApiUrl; }
    void SetIpApiUrl(std::string url) { m_IpApiUrl = std::move(url); }

    void Deserialize(const nlohmann::json& json) override;

    static void ResetForTesting();

private:
    std::string m_IpApiKey;
    std::string m_IpApiUrl;
};

} // namespace VumoCore::DownloadRegion
