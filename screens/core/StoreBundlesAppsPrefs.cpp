/*
 * Reads the list of apps from configuration JSON and answers questions about single apps from it.
 * Deserialize fills the list, handing each entry to the app's own Deserialize; the lookups then
 * scan that list by name or by product line and pass the question on to the entry found. The
 * name-based queries for store link, identifier and platforms go through Required, which logs a
 * miss, while the localized-name and product-line queries miss silently. Pointers handed out by
 * the lookups point into the list, so they must not be kept across another Deserialize.
 */
#include "screens/core/StoreBundlesAppsPrefs.h"

#include "screens/core/internal/JsonText.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace VumoStore {

namespace {
// Null stands for a key that is absent or does not hold an object; LocalizedText turns that null
// into empty text, so callers need no check of their own.
engine::Ref<VumoLocalization::LocalizedStringDefinition> Definition(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return nullptr;
    auto definition = engine::MakeRef<VumoLocalization::LocalizedStringDefinition>();
    definition->Deserialize(*it);
    return definition;
}

// The text is looked up at each call and not cached here, with the definition's default value
// handed along to the lookup.
std::string LocalizedText(const engine::Ref<VumoLocalization::LocalizedStringDefinition>& definition) {
    if (!definition) return "";
    return VumoLocalization::LocalizationUtil::GetString(definition->Key(), definition->DefaultValue());
}

void WarnMissing(StoreBundlesAppName name) {
    engine::Debug::LogWarning("[Store Bundles Apps Prefs] AppName (" + ToString(name) +
                              ") is missing from BundlesAppPrefsList.");
}
} // namespace

std::string StoreBundlesAppPrefs::UniversalStoreUrl() const {
    return m_UniversalStoreUrl ? m_UniversalStoreUrl->Url() : std::string();
}

std::string StoreBundlesAppPrefs::LocalizedAppName() const { return LocalizedText(m_AppNameStringDefinition); }

std::string StoreBundlesAppPrefs::LocalizedShortAppName() const {
    return LocalizedText(m_ShortAppNameStringDefinition);
}

// The first record for the active platform wins, so a second record for the same platform is never
// reached. The pointer refers into m_PlatformData and dies with the next Deserialize.
const StoreBundlesAppPlatform* StoreBundlesAppPrefs::GetActiveAppPlatformData() const {
    for (const auto& record : m_PlatformData)
        if (record.m_Platform == VumoPlatform::PlatformUtil::ActivePlatform()) return &record;
    return nullptr;
}

// An empty result has two sources: no record for the active platform, which is logged, or a record
// whose field for that platform is itself empty, which is not.
std::string StoreBundlesAppPrefs::GetBundleIdOrUrlScheme() const {
    const auto* record = GetActiveAppPlatformData();
    if (!record) {
        engine::Debug::LogWarning("[Store Bundles Apps Prefs] AppName (" + ToString(m_AppName) +
                                  ") is missing an entry for the platform (" +
                                  VumoPlatform::ToString(VumoPlatform::PlatformUtil::ActivePlatform()) +
                                  ") and can't return a BundleID or UrlScheme.");
        return "";
    }
    // iOS is the one platform that takes the scheme; every other active platform takes the bundle
    // identifier, even if the record also carries a scheme.
    return VumoPlatform::PlatformUtil::ActivePlatform() == VumoPlatform::Platform::iOS ? record->m_UrlScheme
                                                                                       : record->m_BundleIdentifier;
}

// One element per record in configuration order: duplicates are kept, and a record whose platform
// text did not parse appears as Unknown.
std::vector<VumoPlatform::Platform> StoreBundlesAppPrefs::GetSupportedPlatforms() const {
    std::vector<VumoPlatform::Platform> platforms;
    for (const auto& record : m_PlatformData) platforms.push_back(record.m_Platform);
    return platforms;
}

// A value that is not an object leaves this entry as it was.
void StoreBundlesAppPrefs::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return;
    StoreBundlesAppName name;
    // The local variable has no initial value; it is read only after a successful parse has
    // written it, so the fallback to Unknown must stay in the same expression.
    m_AppName =
        TryParseStoreBundlesAppName(internal::JsonText(json, "m_AppName"), name) ? name : StoreBundlesAppName::Unknown;
    // Unlike the fields below, the link is not reset first: when the key is missing or holds no
    // object, an earlier link remains.
    if (auto url = json.find("m_UniversalStoreUrl"); url != json.end() && url->is_object()) {
        m_UniversalStoreUrl = engine::MakeRef<UrlDefinition>();
        m_UniversalStoreUrl->Deserialize(*url);
    }
    m_ProductLine = internal::JsonText(json, "m_ProductLine");
    m_AppNameStringDefinition = Definition(json, "m_AppNameStringDefinition");
    m_ShortAppNameStringDefinition = Definition(json, "m_ShortAppNameStringDefinition");
    // Cleared before the key is looked at, so JSON without a platform list leaves no records, and
    // reading twice does not append duplicates.
    m_PlatformData.clear();
    if (auto list = json.find("m_PlatformData"); list != json.end() && list->is_array()) {
        for (const auto& r : *list) {
            if (!r.is_object()) continue;
            StoreBundlesAppPlatform record;
            VumoPlatform::Platform platform;
            // An unrecognised platform does not drop the record; it keeps its default Unknown and
            // its other fields are still read.
            if (VumoPlatform::TryParsePlatform(internal::JsonText(r, "m_Platform"), platform))
                record.m_Platform = platform;
            record.m_BundleIdentifier = internal::JsonText(r, "m_BundleIdentifier");
            record.m_UrlScheme = internal::JsonText(r, "m_UrlScheme");
            record.m_AppID = internal::JsonText(r, "m_AppID");
            m_PlatformData.push_back(std::move(record));
        }
    }
}

const StoreBundlesAppPrefs* StoreBundlesAppsPrefs::GetStoreBundlesAppPrefs(StoreBundlesAppName name) const {
    for (const auto& app : m_BundlesAppPrefsList)
        if (app.m_AppName == name) return &app;
    return nullptr;
}

// The comparison is exact. An empty product line is no special case: it finds the first entry
// whose own product line is empty.
const StoreBundlesAppPrefs* StoreBundlesAppsPrefs::GetStoreBundlesAppPrefs(const std::string& productLine) const {
    for (const auto& app : m_BundlesAppPrefsList)
        if (app.m_ProductLine == productLine) return &app;
    return nullptr;
}

// The same scan as the plain lookup plus a warning on a miss. The result can still be null, so
// each caller tests it.
const StoreBundlesAppPrefs* StoreBundlesAppsPrefs::Required(StoreBundlesAppName name) const {
    const auto* app = GetStoreBundlesAppPrefs(name);
    if (!app) WarnMissing(name);
    return app;
}

std::string StoreBundlesAppsPrefs::GetUniversalStoreUrl(StoreBundlesAppName name) const {
    const auto* app = Required(name);
    return app ? app->UniversalStoreUrl() : std::string();
}

std::string StoreBundlesAppsPrefs::GetBundleIdOrUrlScheme(StoreBundlesAppName name) const {
    const auto* app = Required(name);
    return app ? app->GetBundleIdOrUrlScheme() : std::string();
}

std::vector<VumoPlatform::Platform> StoreBundlesAppsPrefs::GetSupportedPlatforms(StoreBundlesAppName name) const {
    const auto* app = Required(name);
    return app ? app->GetSupportedPlatforms() : std::vector<VumoPlatform::Platform>();
}

// Unknown can mean that no entry has this product line, or that the entry found was itself read
// with an unrecognised name.
StoreBundlesAppName StoreBundlesAppsPrefs::GetStoreBundlesAppName(const std::string& productLine) const {
    const auto* app = GetStoreBundlesAppPrefs(productLine);
    return app ? app->m_AppName : StoreBundlesAppName::Unknown;
}

std::string StoreBundlesAppsPrefs::GetLocalizedAppName(const std::string& productLine) const {
    const auto* app = GetStoreBundlesAppPrefs(productLine);
    return app ? app->LocalizedAppName() : std::string();
}

// Uses the plain lookup, so asking for an app that is not configured gives empty text without a
// warning.
std::string StoreBundlesAppsPrefs::GetLocalizedAppName(StoreBundlesAppName name) const {
    const auto* app = GetStoreBundlesAppPrefs(name);
    return app ? app->LocalizedAppName() : std::string();
}

std::string StoreBundlesAppsPrefs::GetLocalizedShortAppName(const std::string& productLine) const {
    const auto* app = GetStoreBundlesAppPrefs(productLine);
    return app ? app->LocalizedShortAppName() : std::string();
}

std::string StoreBundlesAppsPrefs::GetLocalizedShortAppName(StoreBundlesAppName name) const {
    const auto* app = GetStoreBundlesAppPrefs(name);
    return app ? app->LocalizedShortAppName() : std::string();
}

void StoreBundlesAppsPrefs::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) return;
    // Without a numeric value the limit keeps what it held, which for a fresh object is 21600
    // seconds, or 6 hours.
    if (auto limit = json.find("m_SessionInactivityLimitInSeconds"); limit != json.end() && limit->is_number())
        m_SessionInactivityLimitInSeconds = limit->get<float>();
    m_BundlesAppPrefsList.clear();
    if (auto list = json.find("m_BundlesAppPrefsList"); list != json.end() && list->is_array()) {
        for (const auto& entry : *list) {
            StoreBundlesAppPrefs app;
            // An entry that is not an object is still added: its Deserialize returns at once,
            // leaving a default app named Unknown. The list therefore has as many elements as the
            // JSON array.
            app.Deserialize(entry);
            m_BundlesAppPrefsList.push_back(std::move(app));
        }
    }
}

} // namespace VumoStore
