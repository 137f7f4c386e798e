// UrlOpener: the platform's opener of web links, store pages and other apps' URLs. A static
// facade over one implementation per platform; this build compiles the desktop one
// (UrlOpenerDesktop.cpp), which hands the URL to the desktop's opener (xdg-open) only while
// launching is switched on: the app switches it on, tests never do, so a test never opens a
// browser. Every URL asked for is remembered (the last few), opened or not.
#pragma once

#include "platform/Export.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the URL was handed to the platform.
    virtual bool OpenURL(const std::string& url) = 0;
};

class PLATFORM_API UrlOpener {
public:
    static bool OpenURL(const std::string& url);
    // Off by default.
    static void SetLaunchEnabled(bool enabled);
    static bool launchEnabled();
    // The URLs asked for, oldest first (at most 32).
    static std::vector<std::string> RequestedUrls();
    static void ClearRequestedUrls();
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IUrlOpener> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IUrlOpener> MakePlatformUrlOpener();

} // namespace platform
