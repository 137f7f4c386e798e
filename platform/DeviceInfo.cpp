// DeviceInfo facade: forwards to the installed implementation; keeps the desktop's list.
#include "platform/DeviceInfo.h"

#include <cstdlib>
#include <mutex>
#include <sstream>

namespace platform::vumodeviceinfo {

namespace {
struct State {
    std::mutex mutex;
    std::shared_ptr<IDeviceInfo> implementation;
    bool listRead = false;
    std::vector<std::string> installed;
};
State& S() {
    static auto* s = new State();
    return *s;
}
void ReadEnvironment(State& s) {
    if (s.listRead) return;
    s.listRead = true;
    if (const char* env = std::getenv("PIPKIN_INSTALLED_APPS")) {
        std::stringstream list(env);
        for (std::string id; std::getline(list, id, ',');)
            if (!id.empty()) s.installed.push_back(id);
    }
}
} // namespace

std::vector<App> DeviceInfo::CheckAppsAvailability(std::vector<App> apps) {
    std::shared_ptr<IDeviceInfo> implementation;
    {
        std::lock_guard lock(S().mutex);
        if (!S().implementation) S().implementation = MakePlatformDeviceInfo();
        implementation = S().implementation;
    }
    return implementation->CheckAppsAvailability(std::move(apps));
}

void DeviceInfo::SetInstalledApps(std::vector<std::string> identifiers) {
    std::lock_guard lock(S().mutex);
    S().listRead = true;
    S().installed = std::move(identifiers);
}

std::vector<std::string> DeviceInfo::InstalledApps() {
    std::lock_guard lock(S().mutex);
    ReadEnvironment(S());
    return S().installed;
}

void DeviceInfo::SetImplementation(std::shared_ptr<IDeviceInfo> implementation) {
    std::lock_guard lock(S().mutex);
    S().implementation = std::move(implementation);
}

} // namespace platform::vumodeviceinfo
