// AssetBundleMap: the app's built-in catalogue of every asset bundle it can load (the text
// resource "AssetBundleMap", JSON {"remoteAdaptorTypes": [...], "assetBundles": [records]}), the
// remote channel kept in the engine's preferences (chosen automatically from the supported set and
// the download-region check, or by hand), and the choice of the delivery adaptor for each bundle.
// Built once on first use; a missing or unreadable catalogue gives an empty map. Main thread only.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/AssetBundles/AssetBundleMetadata.h"
#include "framework/core/AssetBundles/IAssetBundleAdaptor.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VumoCore::DownloadRegion {
class DownloadRegionOperation;
}

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API AssetBundleMap {
public:
    static constexpr const char* FileName = "AssetBundleMap.json";
    static constexpr const char* ResourceName = "AssetBundleMap";
    static constexpr std::int64_t UnknownFileSize = -1;
    static constexpr const char* UseAutoRemoteAdaptorTypeKey =
        "VumoCore.AssetBundles.AssetBundleMap.UseAutoRemoteAdaptorType";
    static constexpr const char* AutoRemoteAdaptorTypeKey =
        "VumoCore.AssetBundles.AssetBundleMap.AutoRemoteAdaptorType";
    static constexpr const char* CustomRemoteAdaptorTypeKey =
        "VumoCore.AssetBundles.AssetBundleMap.CustomRemoteAdaptorType";

    using GetAssetTagFunc = std::function<std::string(const std::string&)>;

    // The map, built from the built-in catalogue on first use and kept.
    static AssetBundleMap& Instance();
    // Reads the built-in catalogue; logs and falls back to an empty map when it is missing or unreadable.
    static std::unique_ptr<AssetBundleMap> LoadFromResourcesOrDefault();
    // Puts another map in the place of the one in use (the app's switch of channels at start-up).
    static AssetBundleMap& Replace(std::unique_ptr<AssetBundleMap> map);

    // An empty map.
    AssetBundleMap();
    // Raises (std::exception) for a repeated bundle name.
    AssetBundleMap(AdaptorTypeSet supportedRemoteAdaptorTypes, std::vector<AssetBundleMetadata> entries);
    // From the file's JSON; raises for a malformed catalogue.
    static std::unique_ptr<AssetBundleMap> FromJson(const nlohmann::json& json);
    ~AssetBundleMap();
    AssetBundleMap(const AssetBundleMap&) = delete;
    AssetBundleMap& operator=(const AssetBundleMap&) = delete;

    const std::vector<AssetBundleMetadata>& Entries() const { return m_Entries; }
    const AdaptorTypeSet& SupportedRemoteAdaptorTypes() const { return m_SupportedRemoteAdaptorTypes; }

    // Null for a name not in the map.
    const AssetBundleMetadata* GetAssetBundleMetadata(const std::string& name) const;
    // A copy of the bundle's channels; empty (with a warning) for a name not in the map.
    AdaptorTypeSet GetSupportedAdaptorTypes(const std::string& name) const;
    // UnknownFileSize (with a warning) for a name not in the map.
    std::int64_t GetFileSize(const std::string& name) const;
    // The zero hash for a name not in the map.
    engine::Hash128 GetAssetBundleHash(const std::string& name) const;
    bool IsRemote(const std::string& name) const;

    bool UseAutoRemoteAdaptorType() const;
    void SetUseAutoRemoteAdaptorType(bool value);
    AssetBundleAdaptorType CustomRemoteAdaptorType() const;
    // A channel outside SupportedRemoteAdaptorTypes is refused with an error, and nothing is stored.
    void SetCustomRemoteAdaptorType(AssetBundleAdaptorType type);
    AssetBundleAdaptorType AutoRemoteAdaptorType() const;
    void SetAutoRemoteAdaptorType(AssetBundleAdaptorType type);
    AssetBundleAdaptorType CurrentRemoteAdaptorType() const;

    // The started adaptor that fetches the bundle (download-only: make sure it is on the device
    // without loading it), or null when the bundle is unknown or has no usable channel.
    std::shared_ptr<IAssetBundleAdaptor> CreateAdaptor(const std::string& name, bool downloadOnly,
                                                       GetAssetTagFunc getAssetTagFunc = nullptr);

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonString(bool prettyPrint = false) const;

    static void ResetForTesting();

private:
    void Initialize();
    std::shared_ptr<IAssetBundleAdaptor> CreateAdaptorOfType(AssetBundleAdaptorType type, const std::string& name,
                                                             bool downloadOnly, GetAssetTagFunc getAssetTagFunc);
    static void OnDownloadRegionOperationComplete(const AdaptorTypeSet& supported,
                                                  DownloadRegion::DownloadRegionOperation& op);

    std::vector<AssetBundleMetadata> m_Entries;
    std::unordered_map<std::string, size_t> m_AssetBundleNamesToMetadata;
    AdaptorTypeSet m_SupportedRemoteAdaptorTypes;
};

} // namespace VumoCore::AssetBundles
