// Desktop PermissionStatus: a desktop app holds every permission. Asking remembers that the
// permission was asked (in the engine's preferences, as the device keeps it across launches) and
// answers "granted" through the listener on a later frame, through the main-thread dispatcher.
#include "platform/PermissionStatus.h"

#include "engine/io/PlayerPrefs.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/PluginException.h"

namespace platform::vumoutils {

namespace {
constexpr const char* kAskedPrefix = "com.vumovumo.vumoutils.PermissionStatus.Asked.";

void CheckArguments(Activity* activity, const std::string& permission) {
    if (!activity) throw PluginException("no current activity");
    if (permission.empty()) throw PluginException("empty permission name");
}

class PermissionStatusDesktop final : public IPermissionStatus {
public:
    bool _IsPermissionGranted(Activity* activity, const std::string& permission) override {
        CheckArguments(activity, permission);
        return true;
    }
    bool _HasAskedForPermission(Activity* activity, const std::string& permission) override {
        CheckArguments(activity, permission);
        return engine::PlayerPrefs::GetInt(kAskedPrefix + permission, 0) != 0;
    }
    void _AskForPermission(Activity* activity, const std::string& permission,
                           std::shared_ptr<IPermissionListener> listener) override {
        CheckArguments(activity, permission);
        if (!listener) throw PluginException("no listener");
        engine::PlayerPrefs::SetInt(kAskedPrefix + permission, 1);
        MainThreadDispatcher::Install();
        MainThreadDispatcher::Post([listener] { listener->Invoke(true); });
    }
};
} // namespace

std::shared_ptr<IPermissionStatus> MakePlatformPermissionStatus() {
    return std::make_shared<PermissionStatusDesktop>();
}

} // namespace platform::vumoutils
