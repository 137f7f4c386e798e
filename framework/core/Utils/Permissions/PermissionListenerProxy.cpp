// PermissionListenerProxy: answers handed to the main thread before the callback runs.
#include "framework/core/Utils/Permissions/PermissionListenerProxy.h"

#include "platform/MainThreadDispatcher.h"

namespace VumoUtils {

void PermissionListenerProxy::Invoke(bool isGranted) {
    if (platform::MainThreadDispatcher::IsMainThread()) {
        Deliver(isGranted);
        return;
    }
    std::shared_ptr<PermissionListenerProxy> self = shared_from_this();
    platform::MainThreadDispatcher::Post([self, isGranted] { self->Deliver(isGranted); });
}

void PermissionListenerProxy::Deliver(bool isGranted) {
    if (!CompleteAction) return;
    auto action = CompleteAction;
    action(isGranted);
}

} // namespace VumoUtils
