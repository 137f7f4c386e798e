/*
 * Opens the device's settings pages through the current activity and reports the app's identifier
 * and version. Both openers take their activity from one helper that throws when there is none,
 * and they catch that together with other standard exceptions and log it. The version goes from
 * the product settings through VersionOf to text, so the parsing rule stays in ProductInfo.
 */
#include "screens/apps/AppInfoUtil.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "platform/Activity.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <stdexcept>

namespace VumoStore {

namespace {
std::shared_ptr<platform::Activity> CurrentActivity() {
    auto activity = platform::Activity::currentActivity();
    // Turns a missing activity into an exception, so the callers' catch blocks log it like a
    // failed start.
    if (!activity) throw std::runtime_error("there is no current activity");
    return activity;
}
} // namespace

void NativeSettingsApp::Open() {
    try {
        auto activity = CurrentActivity();
        // The package name in the URI selects this app's own page.
        std::string uri = "package:" + activity->packageName();
        activity->StartActivity(
            {"android.settings.APPLICATION_DETAILS_SETTINGS", uri, "android.intent.category.DEFAULT", 0x10000000});
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to open settings menu on Android. ") + e.what());
    }
}

void NativeSettingsApp::OpenWifiSettings() {
    try {
        CurrentActivity()->StartActivity({"android.settings.WIFI_SETTINGS", "", "", 0});
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to open Wifi settings menu on Android. ") + e.what());
    }
}

std::string AppInfoUtil::Identifier() { return engine::Application::identifier(); }

AppInfoUtil::AppVersion AppInfoUtil::VersionOf(const std::string& versionText, int build) {
    return VumoPlatform::ProductInfo::VersionOf(versionText, build);
}

AppInfoUtil::AppVersion AppInfoUtil::Version() {
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    // Without product settings a default version is returned, so VersionString needs no check of
    // its own.
    if (!info) return {};
    return VersionOf(info->Version(), info->Build());
}

std::string AppInfoUtil::VersionString() { return Version().ToString(); }

} // namespace VumoStore
