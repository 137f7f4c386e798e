// ExternalStorageUtil: the device's external-storage plug-in
// (com.vumovumo.vumoutils.ExternalStorageUtil): whether the public external storage can be read
// and written, and its folder. A static facade over one implementation per platform; this build
// compiles the desktop one (ExternalStorageUtilDesktop.cpp). A failure raises PluginException.
#pragma once

#include "platform/Export.h"

#include <memory>
#include <string>

namespace platform::vumoutils {

class PLATFORM_API IExternalStorageUtil {
public:
    virtual ~IExternalStorageUtil() = default;
    virtual bool _IsExternalStorageReadAndWritable() = 0;
    virtual std::string _GetExternalPublicDirectory() = 0;
};

class PLATFORM_API ExternalStorageUtil {
public:
    static bool _IsExternalStorageReadAndWritable();
    static std::string _GetExternalPublicDirectory();
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IExternalStorageUtil> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IExternalStorageUtil> MakePlatformExternalStorageUtil();

} // namespace platform::vumoutils
