// DeviceFacts facade: forwards to the installed implementation, the platform's own by default.
#include "platform/DeviceFacts.h"

namespace platform::vumodeviceinfo {

namespace {
std::shared_ptr<IDeviceFacts>& CurrentDeviceFacts() {
    static auto* current = new std::shared_ptr<IDeviceFacts>();
    if (!*current) *current = MakePlatformDeviceFacts();
    return *current;
}
} // namespace

IDeviceFacts& DeviceFacts::Get() { return *CurrentDeviceFacts(); }

void DeviceFacts::SetImplementation(std::shared_ptr<IDeviceFacts> implementation) {
    CurrentDeviceFacts() = std::move(implementation);
}

} // namespace platform::vumodeviceinfo
