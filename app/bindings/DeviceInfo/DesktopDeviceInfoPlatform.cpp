/*
 * Answers questions about the device from the system facts, the product settings and the engine,
 * and falls back to the base class where a fact is unknown. Unknown means an empty text or a
 * negative number. The fallbacks name the base class explicitly: a plain call would be virtual and
 * come back to the same method without end. The app queries at the end compare against the list of
 * installed packages instead.
 */
#include "app/bindings/DeviceInfo/DesktopDeviceInfoPlatform.h"

#include "app/bindings/DeviceInfo/DeviceUtil.h"

#include "platform/DeviceFacts.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace VumoDeviceInfo {

namespace {
platform::vumodeviceinfo::IDeviceFacts& Facts() { return platform::vumodeviceinfo::DeviceFacts::Get(); }
// Both arguments are evaluated before the call, so the base answer is worked out even when it is
// not used.
std::string Or(std::string value, std::string fallback) { return value.empty() ? fallback : value; }
} // namespace

std::string DesktopDeviceInfoPlatform::BundleVersion() {
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    // Missing product settings and an empty version both lead to the engine's version.
    return info && !info->Version().empty() ? info->Version() : engine::Application::version();
}

std::string DesktopDeviceInfoPlatform::BundleVersionCode() {
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    // Without product settings the code is empty rather than "0", so it cannot be taken for a real
    // build number.
    return info ? std::to_string(info->Build()) : std::string();
}

std::string DesktopDeviceInfoPlatform::DisplayName() { return engine::Application::productName(); }
std::string DesktopDeviceInfoPlatform::Manufacturer() {
    return Or(Facts().getManufacturer(), DefaultDeviceInfoPlatform::Manufacturer());
}
std::string DesktopDeviceInfoPlatform::Board() { return Or(Facts().getBoard(), DefaultDeviceInfoPlatform::Board()); }
std::string DesktopDeviceInfoPlatform::Hardware() {
    return Or(Facts().getHardware(), DefaultDeviceInfoPlatform::Hardware());
}
std::string DesktopDeviceInfoPlatform::Brand() { return Or(Facts().getBrand(), DefaultDeviceInfoPlatform::Brand()); }

std::int64_t DesktopDeviceInfoPlatform::TotalMemory() {
    const std::int64_t bytes = Facts().totalMemory();
    // Zero is a valid reading and is passed on; only a negative value is replaced, by the base
    // class's -1.
    return bytes >= 0 ? bytes : DefaultDeviceInfoPlatform::TotalMemory();
}
std::int64_t DesktopDeviceInfoPlatform::AvailableMemory() {
    const std::int64_t bytes = Facts().availableMemory();
    return bytes >= 0 ? bytes : DefaultDeviceInfoPlatform::AvailableMemory();
}
std::string DesktopDeviceInfoPlatform::LowMemory() {
    return Or(Facts().isLowMemory(), DefaultDeviceInfoPlatform::LowMemory());
}
// The base Locale() joins the virtual Language() and Region(), so each falls back separately: "fr"
// with an unknown country gives "fr-CA" there.
std::string DesktopDeviceInfoPlatform::Language() {
    return Or(Facts().getLanguage(), DefaultDeviceInfoPlatform::Language());
}
std::string DesktopDeviceInfoPlatform::Region() {
    return Or(Facts().getCountry(), DefaultDeviceInfoPlatform::Region());
}
std::string DesktopDeviceInfoPlatform::OperatingSystemVersion() {
    return Or(Facts().getOSVersion(), DefaultDeviceInfoPlatform::OperatingSystemVersion());
}
std::string DesktopDeviceInfoPlatform::TimeZone() {
    return Or(Facts().getTimeZone(), DefaultDeviceInfoPlatform::TimeZone());
}

std::vector<std::string> DesktopDeviceInfoPlatform::GetInstalledAppsWithPackageNamePrefix(const std::string& prefix) {
    std::vector<std::string> found;
    // Every name starts with an empty prefix, so without this check the whole package list would
    // be returned.
    if (prefix.empty()) return found;
    for (const auto& name : Facts().installedPackages())
        if (name.rfind(prefix, 0) == 0 && std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(name);
    return found;
}

// Returns the same apps in the same order with Installed set afresh, whatever it held before. The
// package list is fetched once for all of them, and a match on either the bundle id or the URL
// scheme is enough.
std::vector<DeviceApp> DesktopDeviceInfoPlatform::CheckAppsAvailability(const std::vector<DeviceApp>& apps) {
    const auto installed = Facts().installedPackages();
    auto known = [&](const std::string& id) {
        // An app may lack one of its two ids; an empty one must not count as found.
        return !id.empty() && std::find(installed.begin(), installed.end(), id) != installed.end();
    };
    std::vector<DeviceApp> answer = apps;
    for (auto& app : answer) app.Installed = known(app.BundleId) || known(app.UrlScheme);
    return answer;
}

} // namespace VumoDeviceInfo

namespace VumoDeviceInfo {

// Each call makes a new object.
std::shared_ptr<IDeviceInfoPlatform> MakeDeviceInfoPlatform() { return std::make_shared<DesktopDeviceInfoPlatform>(); }

} // namespace VumoDeviceInfo
