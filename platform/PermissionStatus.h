// PermissionStatus: the device's runtime-permission plug-in
// (com.vumovumo.vumoutils.PermissionStatus) and its listener interface
// (com.vumovumo.vumoutils.IPermissionListener): whether a permission is granted, whether it was
// ever asked for, and asking for it. The answer to a request comes later through the listener,
// possibly on another thread. A static facade over one implementation per platform; this build
// compiles the desktop one (PermissionStatusDesktop.cpp). A failure raises PluginException.
#pragma once

#include "platform/Export.h"

#include "platform/Activity.h"

#include <memory>
#include <string>

namespace platform::vumoutils {

class IPermissionListener {
public:
    virtual ~IPermissionListener() = default;
    virtual void Invoke(bool isGranted) = 0;
};

class PLATFORM_API IPermissionStatus {
public:
    virtual ~IPermissionStatus() = default;
    virtual bool _IsPermissionGranted(Activity* activity, const std::string& permission) = 0;
    virtual bool _HasAskedForPermission(Activity* activity, const std::string& permission) = 0;
    virtual void _AskForPermission(Activity* activity, const std::string& permission,
                                   std::shared_ptr<IPermissionListener> listener) = 0;
};

class PLATFORM_API PermissionStatus {
public:
    static bool _IsPermissionGranted(Activity* activity, const std::string& permission);
    static bool _HasAskedForPermission(Activity* activity, const std::string& permission);
    static void _AskForPermission(Activity* activity, const std::string& permission,
                                  std::shared_ptr<IPermissionListener> listener);
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IPermissionStatus> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IPermissionStatus> MakePlatformPermissionStatus();

} // namespace platform::vumoutils
