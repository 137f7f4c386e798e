// DeviceApp (DeviceUtil.App): one app whose presence on the device is asked for.
#pragma once

#include <string>

namespace VumoDeviceInfo {

struct DeviceApp {
    std::string BundleId;
    std::string Name;
    bool Installed = false;
    std::string UrlScheme;
    std::string CompanyName;
};

} // namespace VumoDeviceInfo
