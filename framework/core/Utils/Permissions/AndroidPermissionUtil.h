// AndroidPermissionUtil: runtime permissions through the device's plug-in
// (platform/PermissionStatus.h): granted, ever asked, and asking with an answer callback. At most
// one request is live: a new request silences the earlier one's callback. Answers reach the
// callback on the main thread; a request the plug-in cannot make answers false, on a later frame.
// Failures are logged with their reason; nothing is thrown to the caller.
#pragma once

#include "framework/core/Export.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoUtils {

class PermissionListenerProxy;

class FRAMEWORK_CORE_API AndroidPermissionUtil {
public:
    static bool IsPermissionGranted(const std::string& permission);
    static bool HasAskedForPermission(const std::string& permission);
    static void AskForPermission(const std::string& permission, std::function<void(bool isGranted)> callback);

    // The listener of the live request, or null.
    static std::shared_ptr<PermissionListenerProxy> CurrentListener();
    static void ResetForTesting();
};

} // namespace VumoUtils
