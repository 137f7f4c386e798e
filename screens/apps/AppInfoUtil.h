// Two small utilities of the screen layer: NativeSettingsApp sends the user to the device's
// settings (this app's own page, or the Wi-Fi settings) through the current platform activity,
// logging, never raising, a failure; AppInfoUtil tells the app's identifier and its version as
// major.minor from the product information's version text with the build number as the third
// part ("3.4.9" with build 120 is 3.4.120).
#pragma once

#include "screens/Export.h"

#include "framework/core/Platform/ProductInfo.h"

#include <string>

namespace VumoStore {

class SCREENS_API NativeSettingsApp {
public:
    static void Open();
    static void OpenWifiSettings();
};

class SCREENS_API AppInfoUtil {
public:
    using AppVersion = VumoPlatform::ProductInfo::AppVersion;
    static std::string Identifier();
    // 0.0.0 without product information; 0.0.<build> when its version text is not at least two
    // dotted numbers.
    static AppVersion Version();
    static std::string VersionString();
    // The version of a version text and build number, by the rule above.
    static AppVersion VersionOf(const std::string& versionText, int build);
};

} // namespace VumoStore
