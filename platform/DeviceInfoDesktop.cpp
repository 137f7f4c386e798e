// Desktop DeviceInfo: an app counts as installed when its package name or URL scheme is this
// app's identifier or one of the configured installed apps.
#include "platform/DeviceInfo.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace platform::vumodeviceinfo {

namespace {
class DeviceInfoDesktop final : public IDeviceInfo {
public:
    std::vector<App> CheckAppsAvailability(std::vector<App> apps) override {
        std::vector<std::string> installed = DeviceInfo::InstalledApps();
        installed.push_back(engine::Application::identifier());
        auto known = [&](const std::string& id) {
            return !id.empty() && std::find(installed.begin(), installed.end(), id) != installed.end();
        };
        for (auto& app : apps) app.Installed = known(app.BundleId) || known(app.UrlScheme);
        return apps;
    }
};
} // namespace

std::shared_ptr<IDeviceInfo> MakePlatformDeviceInfo() { return std::make_shared<DeviceInfoDesktop>(); }

} // namespace platform::vumodeviceinfo
