// PermissionStatus facade: forwards to the installed implementation, the platform's own by default.
#include "platform/PermissionStatus.h"
#include "engine/io/ProcessState.h"

namespace platform::vumoutils {

namespace {
// Never returns a null pointer: an empty slot is filled first. The reference lets
// SetImplementation replace the content in place.
std::shared_ptr<IPermissionStatus>& CurrentPermissionStatus() {
    static auto* current = new std::shared_ptr<IPermissionStatus>();
    if (!*current) *current = MakePlatformPermissionStatus();
    return *current;
}
} // namespace

// The desktop implementation throws on a null activity or an empty permission name before it
// answers.
bool PermissionStatus::_IsPermissionGranted(Activity* activity, const std::string& permission) {
    return CurrentPermissionStatus()->_IsPermissionGranted(activity, permission);
}

bool PermissionStatus::_HasAskedForPermission(Activity* activity, const std::string& permission) {
    return CurrentPermissionStatus()->_HasAskedForPermission(activity, permission);
}

// The listener is shared, so the caller may drop its own pointer: the desktop implementation keeps
// a copy in the posted work until Invoke has run, after this call has returned.
void PermissionStatus::_AskForPermission(Activity* activity, const std::string& permission,
                                         std::shared_ptr<IPermissionListener> listener) {
    CurrentPermissionStatus()->_AskForPermission(activity, permission, std::move(listener));
}

void PermissionStatus::SetImplementation(std::shared_ptr<IPermissionStatus> implementation) {
    CurrentPermissionStatus() = std::move(implementation);
}

} // namespace platform::vumoutils

namespace {
// Registered at static initialisation; the callback clears the slot, so a scripted implementation
// does not outlast it.
const bool kPermissionStatusReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: permissions",
                                   [] { platform::vumoutils::PermissionStatus::SetImplementation(nullptr); });
} // namespace
