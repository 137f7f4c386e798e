// DeviceInfo facade: forwards to the installed implementation; keeps the desktop's list.
#include "platform/DeviceInfo.h"

#include <cstdlib>
#include <mutex>
#include <sstream>

namespace platform::vumodeviceinfo {

namespace {
// The mutex guards the other three fields; listRead says whether the installed list is settled,
// from the environment or from SetInstalledApps.
struct DeviceInfoState {
    std::mutex mutex;
    std::shared_ptr<IDeviceInfo> implementation;
    bool listRead = false;
    std::vector<std::string> installed;
};
// Allocated once and never freed, so the state stays usable even while other static objects are
// destroyed at exit.
DeviceInfoState& DeviceInfoGlobals() {
    static auto* s = new DeviceInfoState();
    return *s;
}
// The caller must hold the mutex. Empty pieces are dropped but spaces are kept, so "a,,b, c" gives
// "a", "b" and " c".
void ReadEnvironment(DeviceInfoState& s) {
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
        // The lock covers only fetching the pointer. The desktop implementation calls
        // InstalledApps, which takes this same non-recursive mutex, so holding it across the call
        // would deadlock.
        std::lock_guard lock(DeviceInfoGlobals().mutex);
        if (!DeviceInfoGlobals().implementation) DeviceInfoGlobals().implementation = MakePlatformDeviceInfo();
        implementation = DeviceInfoGlobals().implementation;
    }
    return implementation->CheckAppsAvailability(std::move(apps));
}

void DeviceInfo::SetInstalledApps(std::vector<std::string> identifiers) {
    std::lock_guard lock(DeviceInfoGlobals().mutex);
    // Marks the list as settled, so a later InstalledApps does not append the environment's
    // identifiers to the one given here.
    DeviceInfoGlobals().listRead = true;
    DeviceInfoGlobals().installed = std::move(identifiers);
}

std::vector<std::string> DeviceInfo::InstalledApps() {
    std::lock_guard lock(DeviceInfoGlobals().mutex);
    ReadEnvironment(DeviceInfoGlobals());
    return DeviceInfoGlobals().installed;
}

void DeviceInfo::SetImplementation(std::shared_ptr<IDeviceInfo> implementation) {
    std::lock_guard lock(DeviceInfoGlobals().mutex);
    DeviceInfoGlobals().implementation = std::move(implementation);
}

} // namespace platform::vumodeviceinfo
