// PermissionListenerProxy: the listener handed to the permission plug-in. The plug-in may answer
// on any thread; the answer is handed to the main thread (platform/MainThreadDispatcher.h) before
// CompleteAction runs, since the callback touches engine objects.
#pragma once

#include "platform/PermissionStatus.h"

#include <functional>
#include <memory>

namespace VumoUtils {

class PermissionListenerProxy : public platform::vumoutils::IPermissionListener,
                                public std::enable_shared_from_this<PermissionListenerProxy> {
public:
    std::function<void(bool isGranted)> CompleteAction;

    // Called by the plug-in, on any thread.
    void Invoke(bool isGranted) override;
    // Calls CompleteAction when set; main thread only.
    void Deliver(bool isGranted);
    void Dispose() { CompleteAction = nullptr; }
};

} // namespace VumoUtils
