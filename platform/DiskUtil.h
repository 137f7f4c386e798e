// DiskUtil: the device's disk-space plug-in (com.vumovumo.vumoutils.DiskUtil), free and total
// bytes of internal or external storage. A static facade over one implementation per platform;
// this build compiles the desktop one (DiskUtilDesktop.cpp). A failure raises PluginException.
#pragma once

#include "platform/Export.h"

#include <cstdint>
#include <memory>

namespace platform::vumoutils {

class PLATFORM_API IDiskUtil {
public:
    virtual ~IDiskUtil() = default;
    virtual std::int64_t _GetAvailableBytes(bool externalStorage) = 0;
    virtual std::int64_t _GetTotalBytes(bool externalStorage) = 0;
};

class PLATFORM_API DiskUtil {
public:
    static std::int64_t _GetAvailableBytes(bool externalStorage);
    static std::int64_t _GetTotalBytes(bool externalStorage);
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IDiskUtil> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IDiskUtil> MakePlatformDiskUtil();

} // namespace platform::vumoutils
