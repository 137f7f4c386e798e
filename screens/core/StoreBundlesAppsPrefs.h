// The description of the maker's family of apps in the screen configuration: for each app its
// name, universal store link, product line, long and short localized names and one identifier
// record per distribution platform; and the session inactivity limit. Every lookup takes the
// first entry in list order. A missing entry or platform record is reported by a warning and
// answers empty text, an empty list, Unknown, null or false; nothing here fails loudly.
#pragma once

#include "screens/Export.h"

#include "screens/core/StoreBundlesAppName.h"
#include "screens/core/UrlDefinition.h"

#include "framework/core/Localization/LocalizedStringDefinition.h"
#include "framework/core/Platform/Platform.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace VumoStore {

struct StoreBundlesAppPlatform {
    VumoPlatform::Platform m_Platform = VumoPlatform::Platform::Unknown;
    // Android-family stores: the package name that detects and launches the app.
    std::string m_BundleIdentifier;
    // iOS: the URL scheme that detects and launches the app.
    std::string m_UrlScheme;
    // The numeric store id, as decimal text.
    std::string m_AppID;
};

class SCREENS_API StoreBundlesAppPrefs {
public:
    StoreBundlesAppName AppName() const { return m_AppName; }
    const std::string& ProductLine() const { return m_ProductLine; }
    std::string UniversalStoreUrl() const;
    // Empty without a definition, else the localized string (with its default).
    std::string LocalizedAppName() const;
    std::string LocalizedShortAppName() const;
    // The record of the platform the app was built for; null without one.
    const StoreBundlesAppPlatform* GetActiveAppPlatformData() const;
    bool DoesSupportCurrentPlatform() const { return GetActiveAppPlatformData() != nullptr; }
    // The URL scheme on iOS, else the bundle identifier; empty (with a warning) without a record.
    std::string GetBundleIdOrUrlScheme() const;
    std::vector<VumoPlatform::Platform> GetSupportedPlatforms() const;

    void Deserialize(const nlohmann::json& json);

    StoreBundlesAppName m_AppName = StoreBundlesAppName::Unknown;
    engine::Ref<UrlDefinition> m_UniversalStoreUrl;
    std::string m_ProductLine;
    engine::Ref<VumoLocalization::LocalizedStringDefinition> m_AppNameStringDefinition;
    engine::Ref<VumoLocalization::LocalizedStringDefinition> m_ShortAppNameStringDefinition;
    std::vector<StoreBundlesAppPlatform> m_PlatformData;
};

class SCREENS_API StoreBundlesAppsPrefs {
public:
    float SessionInactivityLimitInSeconds() const { return m_SessionInactivityLimitInSeconds; }
    const std::vector<StoreBundlesAppPrefs>& BundlesAppPrefsList() const { return m_BundlesAppPrefsList; }

    std::string GetUniversalStoreUrl(StoreBundlesAppName name) const;
    std::string GetBundleIdOrUrlScheme(StoreBundlesAppName name) const;
    std::vector<VumoPlatform::Platform> GetSupportedPlatforms(StoreBundlesAppName name) const;
    const StoreBundlesAppPrefs* GetStoreBundlesAppPrefs(StoreBundlesAppName name) const;
    const StoreBundlesAppPrefs* GetStoreBundlesAppPrefs(const std::string& productLine) const;
    StoreBundlesAppName GetStoreBundlesAppName(const std::string& productLine) const;
    std::string GetLocalizedAppName(const std::string& productLine) const;
    std::string GetLocalizedAppName(StoreBundlesAppName name) const;
    std::string GetLocalizedShortAppName(const std::string& productLine) const;
    std::string GetLocalizedShortAppName(StoreBundlesAppName name) const;

    void Deserialize(const nlohmann::json& json);

    float m_SessionInactivityLimitInSeconds = 21600.0f;
    std::vector<StoreBundlesAppPrefs> m_BundlesAppPrefsList;

private:
    const StoreBundlesAppPrefs* Required(StoreBundlesAppName name) const;
};

} // namespace VumoStore
