// DeviceInfo: the device-information plug-in's question about the maker's other apps: which of
// the given apps (by package name, or URL scheme where the platform uses those) are installed.
// A static facade over one implementation per platform; this build compiles the desktop one
// (DeviceInfoDesktop.cpp), which answers from a configurable list of installed apps: this app
// itself, the identifiers in the environment variable PIPKIN_INSTALLED_APPS (comma-separated),
// and whatever SetInstalledApps names.
#pragma once

#include "platform/Export.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::vumodeviceinfo {

struct App {
    std::string BundleId;
    std::string Name;
    bool Installed = false;
    std::string UrlScheme;
    std::string CompanyName;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // The same records, with Installed filled in.
    virtual std::vector<App> CheckAppsAvailability(std::vector<App> apps) = 0;
};

class PLATFORM_API DeviceInfo {
public:
    static std::vector<App> CheckAppsAvailability(std::vector<App> apps);
    // The desktop's installed apps besides this one (package names or URL schemes).
    static void SetInstalledApps(std::vector<std::string> identifiers);
    static std::vector<std::string> InstalledApps();
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IDeviceInfo> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IDeviceInfo> MakePlatformDeviceInfo();

} // namespace platform::vumodeviceinfo
