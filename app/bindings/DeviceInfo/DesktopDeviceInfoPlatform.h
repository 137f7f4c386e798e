// DesktopDeviceInfoPlatform: the default platform with the facts the desktop does have, from the
// device plug-in's desktop stand-in (firmware names, memory, locale, kernel, time zone, the
// configured list of installed apps) and the app's own facts (version, build, name). Where the
// stand-in has no answer, the default platform's value stands.
#pragma once

#include "app/bindings/DeviceInfo/DefaultDeviceInfoPlatform.h"

namespace VumoDeviceInfo {

class DesktopDeviceInfoPlatform : public DefaultDeviceInfoPlatform {
public:
    std::string BundleVersion() override;
    std::string BundleVersionCode() override;
    std::string DisplayName() override;
    std::string Manufacturer() override;
    std::string Board() override;
    std::string Hardware() override;
    std::string Brand() override;
    std::int64_t TotalMemory() override;
    std::int64_t AvailableMemory() override;
    std::string LowMemory() override;
    std::string Language() override;
    std::string Region() override;
    std::string OperatingSystemVersion() override;
    std::string TimeZone() override;
    std::vector<std::string> GetInstalledAppsWithPackageNamePrefix(const std::string& prefix) override;
    std::vector<DeviceApp> CheckAppsAvailability(const std::vector<DeviceApp>& apps) override;
};

} // namespace VumoDeviceInfo
