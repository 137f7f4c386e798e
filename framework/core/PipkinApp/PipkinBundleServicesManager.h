// PipkinBundleServicesManager (its code-load entry point): installs the shell's hooks into the
// asset-bundle layer before the first scene: the low-disk check for downloads (internal storage,
// nothing requested), a low-space threshold of 200 MiB for either storage, and the app facts the
// asset-host lookup sends (app version, locale, platform, product line; no bundle id).
// The product line comes from the shell's web-service settings, above the framework, which installs
// it here (ProductLineFunc; empty until then). The locale is the current locale's identifier unless
// LocaleIdentifierFunc replaces it.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <functional>
#include <string>

namespace PipkinApp {

class FRAMEWORK_CORE_API PipkinBundleServicesManager {
public:
    static constexpr std::int64_t LowDiskSpaceThresholdBytes = 209715200; // 200 MiB

    // Run when the app's code has loaded, before the first scene. Cannot fail.
    static void InitializeOnLoad();
    // Registers InitializeOnLoad at the engine's after-code-load phase.
    static void RegisterEntryPoints();

    static std::function<std::string()>& ProductLineFunc();
    static std::function<std::string()>& LocaleIdentifierFunc();
    // The app's version "major.minor.build" of the product information (ProductInfo::VersionOf,
    // the same the screen layer and the account service are told), else the engine's version.
    static std::string AppVersionText();
};

} // namespace PipkinApp
