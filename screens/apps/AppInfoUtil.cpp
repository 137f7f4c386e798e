#include "screens/apps/AppInfoUtil.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "platform/Activity.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <charconv>
#include <stdexcept>

namespace VumoStore {

namespace {
std::shared_ptr<platform::Activity> CurrentActivity() {
    auto activity = platform::Activity::currentActivity();
    if (!activity) throw std::runtime_error("there is no current activity");
    return activity;
}

bool ParseNumber(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0;
}
} // namespace

void NativeSettingsApp::Open() {
    try {
        auto activity = CurrentActivity();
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
    AppVersion version{0, 0, build};
    // Dotted numbers, at least major and minor; a third or fourth part is not used.
    std::string_view text = versionText;
    size_t first = text.find('.');
    if (first == std::string_view::npos) return version;
    size_t second = text.find('.', first + 1);
    std::string_view major = text.substr(0, first);
    std::string_view minor =
        text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    int ma = 0, mi = 0;
    if (!ParseNumber(major, ma) || !ParseNumber(minor, mi)) return version;
    for (size_t at = second; at != std::string_view::npos;) {
        size_t next = text.find('.', at + 1);
        int part = 0;
        if (!ParseNumber(text.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1),
                         part))
            return version;
        at = next;
    }
    version.Major = ma;
    version.Minor = mi;
    return version;
}

AppInfoUtil::AppVersion AppInfoUtil::Version() {
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    if (!info) return {};
    return VersionOf(info->Version(), info->Build());
}

std::string AppInfoUtil::VersionString() {
    AppVersion v = Version();
    return std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Build);
}

} // namespace VumoStore
