/*
 * Tells which apps of the configured family list are installed, and opens their store pages. The
 * entries come from StorePrefs, are turned into query records for DeviceInfo, and the answers are
 * matched back to the entries by identifier. ProductStoreResolver asks the same kind of questions
 * about one product name through the same lookups. No result is cached here, so a repeated
 * question reads the preferences or the device again.
 */
#include "screens/apps/StoreBundlesAppUtil.h"

#include "screens/core/StorePrefs.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "platform/DeviceInfo.h"
#include "platform/InternalStore.h"

#include <algorithm>
#include <charconv>

namespace VumoStore {

namespace {
using platform::vumodeviceinfo::App;
using platform::vumodeviceinfo::DeviceInfo;

const StoreBundlesAppsPrefs& Apps() { return StorePrefs::Instance()->BundlesAppsPrefs(); }

App Record(const StoreBundlesAppPrefs& entry) {
    App app;
    // The identifier goes into BundleId even when it is a URL scheme.
    app.BundleId = entry.GetBundleIdOrUrlScheme();
    app.Name = ToString(entry.AppName());
    return app;
}

// Accepts the text only when the whole of it is one int: "12" passes, "12a" stops before the end,
// and "99999999999" is out of range. A leading space or plus sign is refused too.
bool ParseInt32(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
} // namespace

std::vector<StoreBundlesAppName> StoreBundlesAppUtil::GetInstalledExternalApps() {
    std::vector<App> records;
    for (const auto& entry : Apps().BundlesAppPrefsList()) records.push_back(Record(entry));
    std::vector<App> installed;
    for (auto& app : DeviceInfo::CheckAppsAvailability(records))
        if (app.Installed) installed.push_back(app);
    std::vector<StoreBundlesAppName> result;
    // The second pass over the preferences turns records back into names and keeps the result in
    // the order of the list, whatever order the answers came in.
    for (const auto& entry : Apps().BundlesAppPrefsList()) {
        std::string id = entry.GetBundleIdOrUrlScheme();
        // An app without an identifier on this platform cannot be found installed.
        bool found = !id.empty() && std::any_of(installed.begin(), installed.end(), [&](const App& app) {
            // The entry's identifier may be either kind, so both fields of the answer are
            // compared.
            return app.BundleId == id || app.UrlScheme == id;
        });
        if (found) result.push_back(entry.AppName());
    }
    return result;
}

bool StoreBundlesAppUtil::AreAllAvailableAppsInstalled() {
    std::vector<App> records;
    for (const auto& entry : Apps().BundlesAppPrefsList())
        if (entry.DoesSupportCurrentPlatform()) records.push_back(Record(entry));
    auto answers = DeviceInfo::CheckAppsAvailability(records);
    auto installed = std::count_if(answers.begin(), answers.end(), [](const App& app) { return app.Installed; });
    // With three supported apps and two installed, 2 == 3 is false. With no supported app, 0 == 0
    // gives true.
    return static_cast<size_t>(installed) == records.size();
}

const StoreBundlesAppPrefs* StoreBundlesAppUtil::GetStoreBundlesAppPrefsByName(StoreBundlesAppName name) {
    return Apps().GetStoreBundlesAppPrefs(name);
}

const StoreBundlesAppPlatform* StoreBundlesAppUtil::GetStoreBundlesAppPlatformByName(StoreBundlesAppName name) {
    const auto* entry = GetStoreBundlesAppPrefsByName(name);
    // Null means either an unknown name or an entry with no data for the active platform.
    return entry ? entry->GetActiveAppPlatformData() : nullptr;
}

bool StoreBundlesAppUtil::OpenStorePageByAppName(StoreBundlesAppName name) {
    const auto* entry = GetStoreBundlesAppPrefsByName(name);
    const auto* record = entry ? entry->GetActiveAppPlatformData() : nullptr;
    if (!record) return false;
    int id = 0;
    // The parsed number serves as a gate: an entry whose app id is not a whole int opens nothing,
    // even if it has a store URL.
    if (!ParseInt32(record->m_AppID, id)) return false;
    std::string url = entry->UniversalStoreUrl();
    if (url.empty()) return false;
    // The store binding of this platform opens the page by its URL; the id is not passed on.
    platform::vumointernalstore::InternalStore::OpenAppInStore(url);
    // True says that the request was passed on, not that a page appeared.
    return true;
}

bool StoreBundlesAppUtil::OpenAppleStoreHampraProductPage() {
    int id = 0;
    if (!ParseInt32(AppStoreHampraID, id)) return false;
    // Only the URL is used on this platform, and there is none: nothing opens.
    platform::vumointernalstore::InternalStore::OpenAppInStore("");
    return true;
}

bool ProductStoreResolver::IsProductInstalled() const {
    auto installed = StoreBundlesAppUtil::GetInstalledExternalApps();
    return std::find(installed.begin(), installed.end(), ProductName) != installed.end();
}

bool ProductStoreResolver::IsCurrentProduct() const {
    const auto* entry = StoreBundlesAppUtil::GetStoreBundlesAppPrefsByName(ProductName);
    // Goes by product line and not by name; a name without an entry gives false.
    return entry && entry->ProductLine() == StorePrefs::Instance()->WebService().ConfigProductLine();
}

std::vector<VumoPlatform::Platform> ProductStoreResolver::SupportedPlatforms() const {
    return Apps().GetSupportedPlatforms(ProductName);
}

bool ProductStoreResolver::IsCurrentPlatformSupported() const {
    auto platforms = SupportedPlatforms();
    return std::find(platforms.begin(), platforms.end(), VumoPlatform::PlatformUtil::ActivePlatform()) !=
           platforms.end();
}

} // namespace VumoStore
