// DeviceStorageUtil: the platform-neutral face of the disk queries (internal storage unless told).
#pragma once

#include "framework/core/Utils/Disk/AndroidDiskUtil.h"

namespace VumoUtils {

class DeviceStorageUtil {
public:
    // The very same stored function as AndroidDiskUtil's.
    static AndroidDiskUtil::ThresholdFunc& LowDiskSpaceThresholdFunc() {
        return AndroidDiskUtil::LowDiskSpaceThresholdFunc();
    }
    static bool IsAvailableDiskSpaceLow(std::int64_t requested) {
        return AndroidDiskUtil::IsAvailableDiskSpaceLow(requested, false);
    }
    static std::int64_t TotalBytes(bool externalStorage) { return AndroidDiskUtil::TotalBytes(externalStorage); }
    static std::int64_t AvailableBytes(bool externalStorage) {
        return AndroidDiskUtil::AvailableBytes(externalStorage);
    }
};

} // namespace VumoUtils
