// DefaultDeviceInfoPlatform: the answers of a platform without the device plug-in: the product's
// identifier, "Unknown" hardware, memory -1, language "en" and region "CA", no cameras, the local
// time zone, the engine's device identifier, and every asked-about app returned unchanged.
// Every answer is virtual so that a platform that knows more (DesktopDeviceInfoPlatform) replaces
// only what it knows.
#pragma once

#include "app/Export.h"

#include "app/bindings/DeviceInfo/IDeviceInfoPlatform.h"

namespace VumoDeviceInfo {

class APP_API DefaultDeviceInfoPlatform : public IDeviceInfoPlatform {
public:
    std::string BundleId() override;
    std::string AppStoreName() override { return {}; }
    std::string BundleVersion() override { return {}; }
    std::string BundleVersionCode() override { return {}; }
    std::string AndroidDeviceArchitecture() override { return {}; }
    std::string DisplayName() override { return {}; }
    std::string UrlScheme() override { return BundleId(); }
    std::string Manufacturer() override { return "Unknown"; }
    std::string Board() override { return "Unknown"; }
    std::string Hardware() override { return "Unknown"; }
    std::string Brand() override { return "Unknown"; }
    std::int64_t TotalMemory() override { return -1; }
    std::int64_t AvailableMemory() override { return -1; }
    std::string LowMemory() override { return "false"; }
    std::string Locale() override { return Language() + "-" + Region(); }
    std::string Language() override { return "en"; }
    std::string Region() override { return "CA"; }
    std::string OperatingSystem() override { return "Linux"; }
    std::string OperatingSystemVersion() override;
    bool HasCamera() override { return false; }
    bool HasFrontCamera() override { return false; }
    bool HasRearCamera() override { return false; }
    std::string TimeZone() override;
    std::string VendorId() override;
    std::vector<std::string> GetInstalledAppsWithPackageNamePrefix(const std::string& prefix) override { return {}; }
    std::vector<DeviceApp> CheckAppsAvailability(const std::vector<DeviceApp>& apps) override { return apps; }
};

} // namespace VumoDeviceInfo
