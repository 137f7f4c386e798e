/*
 * Answers the engine-backed device questions and holds the platform object that the header's
 * forwarding calls reach through Get(). That object is made on first use, can be replaced through
 * SetPlatform, and is dropped by a reset registered with BindingState, after which the next Get()
 * makes a new one.
 */
#include "app/bindings/DeviceInfo/DeviceUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/Application.h"
#include "engine/input/SystemInfo.h"

namespace VumoDeviceInfo {

namespace {
// The holder is allocated on first call and never deleted, so it is usable from static
// initializers in other files and while the program exits.
std::shared_ptr<IDeviceInfoPlatform>& CurrentDevicePlatform() {
    static auto* current = new std::shared_ptr<IDeviceInfoPlatform>();
    return *current;
}
const bool g_DevicePlatformReset =
    PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentDevicePlatform().reset(); });
const char* Flag(bool b) { return b ? "true" : "false"; }
} // namespace

// The reference points into the shared object, which a later SetPlatform or reset can destroy, so
// call Get() each time instead of keeping it.
IDeviceInfoPlatform& DeviceUtil::Get() {
    auto& current = CurrentDevicePlatform();
    if (!current) current = MakeDeviceInfoPlatform();
    return *current;
}

void DeviceUtil::SetPlatform(std::shared_ptr<IDeviceInfoPlatform> platform) {
    CurrentDevicePlatform() = std::move(platform);
}

VumoPlatform::Platform DeviceUtil::Platform() { return VumoPlatform::PlatformUtil::ActivePlatform(); }

// The switch has no default, and a value outside its three cases falls through to "UNKNOWN".
std::string DeviceUtil::InternetConnectionType() {
    switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::NotReachable: return "NONE";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "DATA";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "WIFI";
    }
    return "UNKNOWN";
}

std::string DeviceUtil::DeviceName() { return engine::SystemInfo::deviceName(); }
std::string DeviceUtil::DeviceModel() { return engine::SystemInfo::deviceModel(); }
float DeviceUtil::ScreenDensity() { return engine::Screen::dpi(); }
engine::ScreenOrientation DeviceUtil::ScreenOrientation() { return engine::Screen::orientation(); }
int DeviceUtil::ScreenHeight() { return engine::Screen::height(); }
int DeviceUtil::ScreenWidth() { return engine::Screen::width(); }

// The first four flags come from the engine but the camera flag goes through Get(), so replacing
// the platform object changes only the last entry.
std::vector<std::pair<std::string, std::string>> DeviceUtil::PlatformFeatures() {
    return {{"Accelerometer", Flag(engine::SystemInfo::supportsAccelerometer())},
            {"Gyroscope", Flag(engine::SystemInfo::supportsGyroscope())},
            {"Location Service", Flag(engine::SystemInfo::supportsLocationService())},
            {"Vibration", Flag(engine::SystemInfo::supportsVibration())},
            {"Has Camera", Flag(HasCamera())}};
}

} // namespace VumoDeviceInfo
