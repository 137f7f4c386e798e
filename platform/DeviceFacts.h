// DeviceFacts: the device-information plug-in's answers about the hardware and the system
// (com.vumovumo.vumodeviceinfo.DeviceInfo: manufacturer, board, hardware, brand, architecture,
// memory, language, country, system version, time zone) and its question about other installed
// apps by package-name prefix or by names. A static facade over one implementation per platform;
// this build compiles the desktop one (DeviceFactsDesktop.cpp). An answer the platform does not
// have is empty (text) or -1 (memory); callers put their own defaults in its place.
#pragma once

#include "platform/Export.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::vumodeviceinfo {

class PLATFORM_API IDeviceFacts {
public:
    virtual ~IDeviceFacts() = default;
    virtual std::string getManufacturer() = 0;
    virtual std::string getBoard() = 0;
    virtual std::string getHardware() = 0;
    virtual std::string getBrand() = 0;
    virtual std::string getArchitecture() = 0;
    virtual std::int64_t totalMemory() = 0;
    virtual std::int64_t availableMemory() = 0;
    // Empty when unknown, else "true" or "false".
    virtual std::string isLowMemory() = 0;
    virtual std::string getLanguage() = 0;
    virtual std::string getCountry() = 0;
    virtual std::string getOSVersion() = 0;
    virtual std::string getTimeZone() = 0;
    // Package names of the installed apps (this one included).
    virtual std::vector<std::string> installedPackages() = 0;
};

class PLATFORM_API DeviceFacts {
public:
    static IDeviceFacts& Get();
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IDeviceFacts> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IDeviceFacts> MakePlatformDeviceFacts();

} // namespace platform::vumodeviceinfo
