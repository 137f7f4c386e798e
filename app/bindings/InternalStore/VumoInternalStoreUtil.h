// VumoInternalStoreUtil: opens an app's store page (by its URL; the numeric id is not used). The
// desktop has no store: its platform logs the page and opens nothing. VumoInternalStoreClosed is
// for when a store page was closed; the sibling-app lists set it to refresh themselves.
#pragma once

#include "app/Export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace VumoInternalStore {

class IVumoInternalStorePlatform {
public:
    virtual ~IVumoInternalStorePlatform() = default;
    virtual void OpenAppInStore(std::int32_t appID) = 0;
    virtual void OpenAppInStore(const std::string& appUrl) = 0;
};

class VumoInternalStoreMockPlatform : public IVumoInternalStorePlatform {
public:
    void OpenAppInStore(std::int32_t appID) override {}
    void OpenAppInStore(const std::string& appUrl) override;
};

class APP_API VumoInternalStoreUtil {
public:
    static IVumoInternalStorePlatform& VumoInternalStorePlatform();
    static void SetPlatform(std::shared_ptr<IVumoInternalStorePlatform> platform);
    static void OpenAppInStore(std::int32_t appID, const std::string& appUrl);
    static std::function<void()>& VumoInternalStoreClosed();
};

} // namespace VumoInternalStore
