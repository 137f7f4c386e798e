// DeviceUtil: the facts the app asks about the device and itself: identifiers and versions,
// hardware, memory, language and region, time zone, the device identifier, screen and network,
// and which of the maker's other apps are installed. Screen, network and sensor facts come from
// the engine; everything else goes to the platform object (on the desktop the desktop platform:
// the system's real facts where it has them, the default platform's answers where not).
#pragma once

#include "app/Export.h"

#include "app/bindings/DeviceInfo/DeviceApp.h"
#include "app/bindings/DeviceInfo/IDeviceInfoPlatform.h"

#include "framework/core/Platform/Platform.h"

#include "engine/input/Screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VumoDeviceInfo {

class APP_API DeviceUtil {
public:
    using App = DeviceApp;
    enum class ConnectivityType { WIFI = 0, DATA = 1, NONE = 2, UNKNOWN = 3 };

    // From the engine.
    static VumoPlatform::Platform Platform();
    static std::string InternetConnectionType();
    static std::string DeviceName();
    static std::string DeviceModel();
    static float ScreenDensity();
    static engine::ScreenOrientation ScreenOrientation();
    static int ScreenHeight();
    static int ScreenWidth();
    // "Accelerometer", "Gyroscope", "Location Service", "Vibration", "Has Camera": "true"/"false".
    static std::vector<std::pair<std::string, std::string>> PlatformFeatures();

    // From the platform object.
    static std::string BundleId() { return Get().BundleId(); }
    static std::string AppStoreName() { return Get().AppStoreName(); }
    static std::string BundleVersion() { return Get().BundleVersion(); }
    static std::string BundleVersionCode() { return Get().BundleVersionCode(); }
    static std::string AndroidDeviceArchitecture() { return Get().AndroidDeviceArchitecture(); }
    static std::string DisplayName() { return Get().DisplayName(); }
    static std::string UrlScheme() { return Get().UrlScheme(); }
    static std::string Manufacturer() { return Get().Manufacturer(); }
    static std::string Board() { return Get().Board(); }
    static std::string Hardware() { return Get().Hardware(); }
    static std::string Brand() { return Get().Brand(); }
    static std::int64_t TotalMemory() { return Get().TotalMemory(); }
    static std::int64_t AvailableMemory() { return Get().AvailableMemory(); }
    static std::string LowMemory() { return Get().LowMemory(); }
    static std::string Locale() { return Get().Locale(); }
    static std::string Language() { return Get().Language(); }
    static std::string Region() { return Get().Region(); }
    static std::string OperatingSystem() { return Get().OperatingSystem(); }
    static std::string OperatingSystemVersion() { return Get().OperatingSystemVersion(); }
    static bool HasCamera() { return Get().HasCamera(); }
    static bool HasFrontCamera() { return Get().HasFrontCamera(); }
    static bool HasRearCamera() { return Get().HasRearCamera(); }
    static std::string TimeZone() { return Get().TimeZone(); }
    static std::string VendorId() { return Get().VendorId(); }
    static std::vector<std::string> GetInstalledAppsWithPackageNamePrefix(const std::string& prefix) {
        return Get().GetInstalledAppsWithPackageNamePrefix(prefix);
    }
    static std::vector<App> CheckAppsAvailability(const std::vector<App>& apps) {
        return Get().CheckAppsAvailability(apps);
    }

    static IDeviceInfoPlatform& Get();
    // Replaces the platform object (tests); null restores the build's own.
    static void SetPlatform(std::shared_ptr<IDeviceInfoPlatform> platform);
};

// Defined by the one platform file the build compiles.
std::shared_ptr<IDeviceInfoPlatform> MakeDeviceInfoPlatform();

} // namespace VumoDeviceInfo
