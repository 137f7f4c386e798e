// The questions the shell asks about the maker's family of apps: which are installed on this
// device (a fresh device query every time: nothing is cached, so lists show fresh states after
// every refresh), whether all available ones are, and how to open an app's store page. Values
// come from the family-app list of the screen configuration; the only identifier in code is the
// subscription brand's store id.
#pragma once

#include "screens/Export.h"

#include "screens/core/StoreBundlesAppsPrefs.h"

#include <vector>

namespace VumoStore {

class SCREENS_API StoreBundlesAppUtil {
public:
    static constexpr const char* AppStoreHampraID = "1000000000";

    // Family-list order; a name is listed once per matching entry.
    static std::vector<StoreBundlesAppName> GetInstalledExternalApps();
    static const StoreBundlesAppPrefs* GetStoreBundlesAppPrefsByName(StoreBundlesAppName name);
    static const StoreBundlesAppPlatform* GetStoreBundlesAppPlatformByName(StoreBundlesAppName name);
    // False (opening nothing) without an entry or platform record, with an app id that is not a
    // decimal number, or without a universal store URL.
    static bool OpenStorePageByAppName(StoreBundlesAppName name);
    static bool OpenAppleStoreHampraProductPage();
    // True when every app that exists on this platform is installed (also when none does).
    static bool AreAllAvailableAppsInstalled();
};

// What one entry of a family-app list asks about its app.
class SCREENS_API ProductStoreResolver {
public:
    explicit ProductStoreResolver(StoreBundlesAppName productName = StoreBundlesAppName::Unknown)
        : ProductName(productName) {}
    StoreBundlesAppName ProductName;

    bool IsProductInstalled() const;
    // The app's product line is the one this app's web-service settings name.
    bool IsCurrentProduct() const;
    std::vector<VumoPlatform::Platform> SupportedPlatforms() const;
    bool IsCurrentPlatformSupported() const;
};

} // namespace VumoStore
