// HostedAssetBundlePrefs_Generated: the authored settings of the hosted channel (built-in resource
// "HostedAssetBundlePrefs_Generated"): the default asset host, used whenever the host lookup gives
// none, and the base URL of the host lookup service. Both carry their scheme.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API HostedAssetBundlePrefs_Generated : public engine::ScriptableObject {
public:
    static constexpr const char* ResourceName = "HostedAssetBundlePrefs_Generated";

    // Loaded on first use and kept; raises InvalidOperationException
    // "Could not load HostedAssetBundlePrefs_Generated." while it is missing.
    static engine::Ref<HostedAssetBundlePrefs_Generated> Instance();

    const std::string& DefaultHost() const { return m_DefaultHost; }
    void SetDefaultHost(std::string host) { m_DefaultHost = std::move(host); }
    const std::string& HostProviderUrl() const { return m_HostProviderUrl; }
    void SetHostProviderUrl(std::string url) { m_HostProviderUrl = std::move(url); }

    void Deserialize(const nlohmann::json& json) override;

    static void ResetForTesting();

private:
    std::string m_DefaultHost;
    std::string m_HostProviderUrl;
};

} // namespace VumoCore::AssetBundles
