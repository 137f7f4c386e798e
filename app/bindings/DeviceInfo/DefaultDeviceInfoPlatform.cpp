#include "app/bindings/DeviceInfo/DefaultDeviceInfoPlatform.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"

#include "engine/core/Application.h"
#include "engine/input/SystemInfo.h"

#include <ctime>

namespace VumoDeviceInfo {

std::string DefaultDeviceInfoPlatform::BundleId() {
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    return info ? info->Identifier() : std::string();
}

std::string DefaultDeviceInfoPlatform::OperatingSystemVersion() { return engine::Application::version(); }

std::string DefaultDeviceInfoPlatform::TimeZone() {
    // The standard (not daylight-saving) abbreviation of the local zone, as the C library names it.
    tzset();
    return tzname[0] ? std::string(tzname[0]) : std::string("UTC");
}

std::string DefaultDeviceInfoPlatform::VendorId() { return engine::SystemInfo::deviceUniqueIdentifier(); }

} // namespace VumoDeviceInfo
