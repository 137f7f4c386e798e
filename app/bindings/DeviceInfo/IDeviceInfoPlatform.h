// IDeviceInfoPlatform: the questions DeviceUtil passes on to the platform, in the plug-in's order.
// Texts are empty where the platform has no answer ("none").
#pragma once

#include "app/bindings/DeviceInfo/DeviceApp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VumoDeviceInfo {

// The contract between DeviceUtil and a concrete platform. All questions are pure virtual, so a
// class can be instantiated only once each has an answer somewhere in its base chain.
class IDeviceInfoPlatform {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IDeviceInfoPlatform() = default;
    virtual std::string BundleId() = 0;
    virtual std::string AppStoreName() = 0;
    virtual std::string BundleVersion() = 0;
    virtual std::string BundleVersionCode() = 0;
    virtual std::string AndroidDeviceArchitecture() = 0;
    virtual std::string DisplayName() = 0;
    virtual std::string UrlScheme() = 0;
    virtual std::string Manufacturer() = 0;
    virtual std::string Board() = 0;
    virtual std::string Hardware() = 0;
    virtual std::string Brand() = 0;
    // Signed 64 bits hold amounts beyond 2147483647, the limit of a 32-bit int.
    virtual std::int64_t TotalMemory() = 0;
    virtual std::int64_t AvailableMemory() = 0;
    virtual std::string LowMemory() = 0;
    virtual std::string Locale() = 0;
    virtual std::string Language() = 0;
    virtual std::string Region() = 0;
    virtual std::string OperatingSystem() = 0;
    virtual std::string OperatingSystemVersion() = 0;
    virtual bool HasCamera() = 0;
    virtual bool HasFrontCamera() = 0;
    virtual bool HasRearCamera() = 0;
    virtual std::string TimeZone() = 0;
    virtual std::string VendorId() = 0;
    virtual std::vector<std::string> GetInstalledAppsWithPackageNamePrefix(const std::string& prefix) = 0;
    // Takes the list as const and returns another, so the caller's entries keep their Installed
    // flags and the answer must be read from the result.
    virtual std::vector<DeviceApp> CheckAppsAvailability(const std::vector<DeviceApp>& apps) = 0;
};

} // namespace VumoDeviceInfo
